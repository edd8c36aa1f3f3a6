#pragma once
// A client of the DICT protocol (RFC 2229) over the socket interface of the
// HTTP client: one request at a time, each on its own connection, driven by
// socket events on the user-interface thread; nothing waits.
//
// Define() sends DEFINE for the word in one database; when the server knows
// no such word, MATCH with the server's default strategy (".") gives the
// suggestions. ShowDatabases() sends SHOW DB. Text travels as UTF-8.
//
// When the server is the default one and nothing answers there, a starter
// (if given) starts a private server, and the request goes there; later
// requests go there too.
#include <string>
#include <string_view>

#include "DictTypes.h"
#include "clsIDictEvents.h"
#include "clsIDictServerStarter.h"
#include "clsISocket.h"

class clsDictClient : private clsISocketEvents, private clsIDictServerStarter::Listener {
 public:
  static constexpr const char* kDefaultHost = "localhost";
  static constexpr int kDefaultPort = 2628;
  static constexpr size_t kMaxAnswerBytes = 32u * 1024u * 1024u;
  static constexpr size_t kMaxLineBytes = 1024u * 1024u;

  explicit clsDictClient(clsISocket& socket);
  ~clsDictClient() override;
  clsDictClient(const clsDictClient&) = delete;
  clsDictClient& operator=(const clsDictClient&) = delete;

  void SetEvents(clsIDictEvents* events) { events_ = events; }
  void SetStarter(clsIDictServerStarter* starter) { starter_ = starter; }

  // The server setting: "dict://HOST:PORT", "HOST:PORT" or "HOST" (port
  // 2628); empty means the default. False, with the reason, when it cannot
  // be read; the server then stays as it was.
  bool SetServer(std::string_view setting, std::string& error);
  // "HOST:PORT" of the server that requests go to.
  std::string ServerName() const;
  // Whether a private server is started when the server does not answer:
  // on for the default server (SetServer() decides), or as set here.
  void SetStartsPrivateServer(bool on) { usesDefault_ = on; }
  bool StartsPrivateServer() const { return usesDefault_ || onPrivateServer_; }

  void ShowDatabases();
  // `word` and `database` in UTF-8; the word is quoted as the protocol says.
  void Define(const std::string& database, const std::string& word);
  // Abandons the request in progress; no event follows for it.
  void Cancel();
  bool Busy() const { return job_ != Job::None; }

 private:
  enum class Job { None, ShowDatabases, Define };
  enum class Phase { Connecting, Banner, Client, Command, Match };

  void SocketConnected() override;
  void SocketDataArrival(long bytes) override;
  void SocketClosed() override;
  void SocketError(int number, const std::string& description) override;
  void SocketSendProgress(long, long) override {}
  void SocketSendComplete() override {}
  void ServerStarted(const std::string& host, int port) override;
  void ServerNotStarted(const std::string& reason) override;

  void Start(Job job);
  void Connect();
  void ConnectionFailed(const std::string& description);
  void HandleLine(std::string_view line);
  void HandleStatus(int code, std::string_view line);
  void EndText();
  void Send(const std::string& command);
  std::string Command() const;
  void Finish();  // QUIT and close; the job ends
  void Fail(const std::string& message);
  void Status(const std::string& text);

  clsISocket& socket_;
  clsIDictEvents* events_ = nullptr;
  clsIDictServerStarter* starter_ = nullptr;

  std::string host_ = kDefaultHost;
  int port_ = kDefaultPort;
  bool usesDefault_ = true;
  bool onPrivateServer_ = false;  // requests go to the started server
  bool startTried_ = false;       // for the request in progress

  Job job_ = Job::None;
  Phase phase_ = Phase::Connecting;
  std::string database_;
  std::string word_;
  std::string buffer_;   // received, not yet read as lines
  size_t received_ = 0;  // bytes of the answer so far
  bool inText_ = false;
  int textCode_ = 0;
  std::string text_;
  clsDictDefinition pending_;  // the definition whose text is being read
  DictDatabaseList databases_;
  DictDefinitionList definitions_;
  DictMatchList matches_;
};

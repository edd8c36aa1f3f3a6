#include "ShellCommands.h"

#include <QLabel>

#include "QtText.h"
#include "clsGameSession.h"
#include "clsThemeSoundPlayer.h"
#include "frmAbout.h"
#include "frmMain.h"
#include "frmOptions.h"

std::shared_ptr<clsISoundPlayer> GameSoundPlayer() {
  static const std::shared_ptr<clsISoundPlayer> player = std::make_shared<clsThemeSoundPlayer>();
  return player;
}

void RunOptionsCommand(frmMain& main, clsISettingsStore* store) {
  clsGameSession& session = main.Session();
  const int16_t duration = session.Options().Duration();
  frmOptions::Context context;
  context.GameOptions = &session.Options();
  context.Dict = &session.Lexicon();
  context.Board = &session.Board();
  context.Store = store;
  context.Player = GameSoundPlayer();
  context.GameInProgress = session.Status().gameinprogress;
  bool relabel = false;
  {
    frmOptions dialog(context, &main);
    dialog.exec();
    relabel = dialog.LanguageChanged();
  }
  if (relabel) main.ApplyInterfaceTexts();
  main.lblPlayerName(0).setText(ToQString(session.Options().NickName()));
  if (session.Options().Duration() != duration) session.UpdateDurationLabel();
}

void RunAboutCommand(QWidget* main) {
  frmAbout about(main);
  about.exec();
}

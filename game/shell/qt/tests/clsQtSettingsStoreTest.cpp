#include "clsQtSettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "Language.h"
#include "clsGameOptions.h"

namespace {

class QtSettingsStoreTest : public ::testing::Test {
 protected:
  QString File() const { return dir.filePath(QStringLiteral("Kubrino.conf")); }
  QByteArray FileText() const {
    QFile f(File());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void WriteFile(const QByteArray& text) const {
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  QTemporaryDir dir;
};

TEST_F(QtSettingsStoreTest, TextsSurviveTheFileInTheOptionsGroup) {
  const std::string texts[] = {"Espa\xF1ol \x80", "True", "@odd=value; #not a comment", "a, b", "",
                               " padded "};
  {
    auto store = clsQtSettingsStore::ForFile(File());
    for (size_t i = 0; i < std::size(texts); ++i) store->Write("Options", "K" + std::to_string(i), texts[i]);
    store->Flush();
    EXPECT_TRUE(store->Ok());
  }
  EXPECT_TRUE(FileText().contains("[Options]"));
  EXPECT_TRUE(FileText().contains("Espa\xC3\xB1ol")) << "the file holds Unicode";
  auto store = clsQtSettingsStore::ForFile(File());
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(store->Read("Options", "K" + std::to_string(i)), texts[i]) << i;
  EXPECT_EQ(store->Read("Options", "Missing"), std::nullopt);
  EXPECT_EQ(store->Read("Other", "K1"), std::nullopt);
}

TEST_F(QtSettingsStoreTest, ReadsAHandEditedFile) {
  WriteFile("[Options]\nNickName=Ana, Luis\nServerPort=3000\nShowSolver=false\nLanguage=it\n");
  auto store = clsQtSettingsStore::ForFile(File());
  EXPECT_EQ(store->Read("Options", "NickName"), "Ana, Luis");
  EXPECT_EQ(ReadLanguageSetting(*store), "it");
  clsGameOptions options(std::move(store), "/opt/kubrino", kOffsetItalian);
  EXPECT_EQ(options.ServerPort(), 3000);
  EXPECT_FALSE(options.ShowSolver());
}

TEST_F(QtSettingsStoreTest, SettingsObjectRoundTripsThroughTheFile) {
  {
    std::shared_ptr<clsISettingsStore> store = clsQtSettingsStore::ForFile(File());
    clsGameOptions options(store, "/opt/kubrino", kOffsetEnglish);
    options.SetNickName("Jos\xE9");
    options.SetTournamentMode(1);
    options.AddHostAddress("192.168.1.7");
  }
  EXPECT_TRUE(FileText().contains("TournamentMode=1"));
  EXPECT_TRUE(FileText().contains("MaskedWords=True"));
  clsGameOptions again(clsQtSettingsStore::ForFile(File()), "/elsewhere", kOffsetSpanish);
  EXPECT_EQ(again.NickName(), "Jos\xE9");
  EXPECT_EQ(again.TournamentMode(), 1);
  EXPECT_EQ(again.LatestHostAddresses(0), "192.168.1.7");
  EXPECT_EQ(again.DefinitionsApp(), "/opt/kubrino/vocablar /c1 /d4");
}

TEST(QtSettingsStoreDefault, PerUserFileNamedAfterTheApplication) {
  QTemporaryDir config;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
  clsQtSettingsStore store;  // never written: only where it would live
  EXPECT_TRUE(store.FileName().endsWith(QStringLiteral("/Kubrino/Kubrino.conf")))
      << store.FileName().toStdString();
  EXPECT_TRUE(store.FileName().startsWith(config.path()));
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

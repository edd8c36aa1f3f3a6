#include "MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "QtText.h"
#include "StringTable.h"
#include "clsMenuStates.h"

void MainMenus::Build(QMenuBar& bar) {
  QMenu* current = nullptr;
  auto menu = [&](QAction*& member, const char* name) {
    current = bar.addMenu(QString());
    current->setObjectName(QString::fromLatin1(name));
    member = current->menuAction();
    member->setObjectName(QString::fromLatin1(name));
  };
  auto action = [&](QAction*& member, const char* name) {
    member = current->addAction(QString());
    member->setObjectName(QString::fromLatin1(name));
  };
  menu(mnuGame, "mnuGame");
  action(mnuNew, "mnuNew");
  action(mnuClear, "mnuClear");
  action(mnuCancel, "mnuCancel");
  action(mnuDisconnect, "mnuDisconnect");
  current->addSeparator();
  action(mnuExit, "mnuExit");
  menu(mnuPreferences, "mnuPreferences");
  action(mnuOptions, "mnuOptions");
  menu(mnuOponent, "mnuOponent");
  action(mnuStartAsHost, "mnuStartAsHost");
  action(mnuJoin, "mnuJoin");
  action(mnuChat, "mnuChat");
  menu(mnuHelp, "mnuHelp");
  action(mnuCopyIP, "mnuCopyIP");
  action(mnuSolver, "mnuSolver");
  action(mnuAbout, "mnuAbout");
}

void MainMenus::ApplyTexts() {
  // Text ids in the order of the menu bar.
  const std::pair<QAction* MainMenus::*, int> texts[] = {
      {&MainMenus::mnuGame, 110},        {&MainMenus::mnuNew, 111},         {&MainMenus::mnuClear, 112},
      {&MainMenus::mnuCancel, 113},      {&MainMenus::mnuDisconnect, 114},  {&MainMenus::mnuExit, 115},
      {&MainMenus::mnuPreferences, 116}, {&MainMenus::mnuOptions, 117},     {&MainMenus::mnuOponent, 118},
      {&MainMenus::mnuStartAsHost, 119}, {&MainMenus::mnuJoin, 120},        {&MainMenus::mnuChat, 121},
      {&MainMenus::mnuHelp, 122},        {&MainMenus::mnuCopyIP, 123},      {&MainMenus::mnuSolver, 124},
      {&MainMenus::mnuAbout, 125},
  };
  for (const auto& [action, id] : texts) (this->*action)->setText(ToQString(LoadText(id)));
}

void MainMenus::ShowStates(const clsMenuStates& s) {
  mnuNew->setEnabled(s.New);
  mnuClear->setEnabled(s.Clear);
  mnuCancel->setEnabled(s.Cancel);
  mnuDisconnect->setEnabled(s.Disconnect);
  mnuChat->setEnabled(s.Chat);
  mnuStartAsHost->setEnabled(s.StartAsHost);
  mnuJoin->setEnabled(s.Join);
  mnuSolver->setEnabled(s.Solver);
}

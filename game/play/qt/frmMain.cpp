#include "frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "Artwork.h"
#include "Cp1252.h"
#include "GameFonts.h"
#include "PanelText.h"
#include "PanelTexts.h"
#include "QtMessageBox.h"
#include "QtText.h"
#include "ShellCommands.h"
#include "ShowDefinition.h"
#include "StringTable.h"
#include "clsGameSession.h"
#include "clsNetworkGame.h"
#include "clsPlayerList.h"
#include "clsQtNetListener.h"
#include "clsQtNetSocket.h"
#include "clsQtPlayerTable.h"
#include "frmChat.h"
#include "frmEnterIPAddress.h"
#include "frmOptions.h"
#include "clsPathOverlay.h"
#include "clsPictureBox.h"
#include "clsQtGameClock.h"
#include "clsQtListView.h"
#include "clsReadyButton.h"
#include "frmSolverResult.h"
#include "frmSplash.h"

namespace {

int Px(double twips) { return static_cast<int>(std::lround(twips / layout::kTwipsPerPixel)); }

void Place(QWidget* w, const clsTwipsRect& r) {
  const int left = Px(r.Left), top = Px(r.Top);
  w->setGeometry(left, top, std::max(1, Px(r.Left + r.Width) - left), std::max(1, Px(r.Top + r.Height) - top));
}

// The client area: the background picture stretched over it.
class clsBackdrop : public QWidget {
 public:
  explicit clsBackdrop(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  std::function<void()> Resized;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(rect(), artwork::Background());
  }
  void resizeEvent(QResizeEvent*) override {
    if (Resized) Resized();
  }
};

// Text ids of the menus, in the order of the menu table.
struct MenuText {
  QAction* frmMain::*action;
  int id;
};

}  // namespace

frmMain::frmMain(std::shared_ptr<clsISettingsStore> store, std::string programFolder, clsIGameClock* clock)
    : store_(std::move(store)), programFolder_(std::move(programFolder)), clock_(clock) {
  setObjectName(QStringLiteral("frmMain"));
  if (!clock_) {
    ownClock_ = std::make_unique<clsQtGameClock>([this] {
      if (session_) session_->OnTimer();
    });
    clock_ = ownClock_.get();
  }
  ShowDefinition = [this](const std::string& word) {
    if (session_) ::ShowDefinition(word, session_->Options(), this);
  };
  MessageBox = [this](const std::string& text) {
    QMessageBox::information(this, ToQString(LoadText(2)), ToQString(text));
  };
  // Only Yes goes on: No is the one other answer (and what closing gives).
  Question = [this](const std::string& text) {
    return AskYesNo(this, ToQString(LoadText(2)), ToQString(text)) ? enmAnswer::Yes : enmAnswer::No;
  };
  for (int p = 1; p <= 4; ++p) imgLst_.Add(QStringLiteral("led%1").arg(p), QIcon(QPixmap::fromImage(artwork::Led(p))));
  imgLst_.Add(QStringLiteral("led"), QIcon(QPixmap::fromImage(artwork::Led(0))));
  BuildMenus();
  BuildControls();
  qApp->installEventFilter(this);
}

frmMain::~frmMain() {
  qApp->removeEventFilter(this);
  Unload();
}

void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto action = [this](QMenu* menu, QAction*& member, const char* name, void (frmMain::*slot)()) {
    member = menu->addAction(QString());
    member->setObjectName(QString::fromLatin1(name));
    connect(member, &QAction::triggered, this, slot);
  };
  auto menu = [&](int i, QAction*& member, const char* name) {
    menus_[i] = bar->addMenu(QString());
    menus_[i]->setObjectName(QString::fromLatin1(name));
    member = menus_[i]->menuAction();
    member->setObjectName(QString::fromLatin1(name));
    return menus_[i];
  };
  QMenu* game = menu(0, mnuGame, "mnuGame");
  action(game, mnuNew, "mnuNew", &frmMain::OnNew);
  action(game, mnuClear, "mnuClear", &frmMain::OnClear);
  action(game, mnuCancel, "mnuCancel", &frmMain::OnCancel);
  action(game, mnuDisconnect, "mnuDisconnect", &frmMain::OnDisconnect);
  game->addSeparator();
  action(game, mnuExit, "mnuExit", &frmMain::OnExit);
  QMenu* prefs = menu(1, mnuPreferences, "mnuPreferences");
  action(prefs, mnuOptions, "mnuOptions", &frmMain::OnOptions);
  QMenu* opponent = menu(2, mnuOponent, "mnuOponent");
  action(opponent, mnuStartAsHost, "mnuStartAsHost", &frmMain::OnStartAsHost);
  action(opponent, mnuJoin, "mnuJoin", &frmMain::OnJoin);
  action(opponent, mnuChat, "mnuChat", &frmMain::OnChat);
  QMenu* help = menu(3, mnuHelp, "mnuHelp");
  action(help, mnuCopyIP, "mnuCopyIP", &frmMain::OnCopyIP);
  action(help, mnuSolver, "mnuSolver", &frmMain::OnSolver);
  action(help, mnuAbout, "mnuAbout", &frmMain::OnAbout);
}

void frmMain::BuildControls() {
  auto* backdrop = new clsBackdrop(this);
  surface_ = backdrop;
  surface_->setObjectName(QStringLiteral("surface"));
  surface_->setMinimumSize(layout::kMinClientWidthPx, layout::kMinClientHeightPx);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);
  setCentralWidget(surface_);

  placard_ = new clsPictureBox(surface_);
  placard_->setObjectName(QStringLiteral("imgPlaccard"));
  placard_->SetBackground(artwork::PanelTexture());
  placard_->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto box = [this](const QString& name, const clsTwipsRect& r, const QImage& background, const QFont& font) {
    auto* b = new clsPictureBox(surface_);
    b->setObjectName(name);
    b->SetBackground(background);
    b->SetDrawFont(font);
    Place(b, r);
    return b;
  };
  for (int i = 0; i < 25; ++i) {
    tiles_[i] = box(QStringLiteral("LetterTile%1").arg(i), layout::LetterTile(i), artwork::TileFace(), fonts::Tile());
    // The board takes the mouse, so a tile hidden under the pointer keeps the drag.
    tiles_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int i = 0; i < 12; ++i) {
    strip_[i] = box(QStringLiteral("PicSelLetter%1").arg(i), layout::SelLetter(i), artwork::TileFace(), fonts::Strip());
    strip_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    strip_[i]->hide();
  }
  lblStatus_ = new QLabel(surface_);
  lblStatus_->setObjectName(QStringLiteral("lblStatus"));
  lblStatus_->setFont(fonts::Panel());
  lblStatus_->setAlignment(Qt::AlignCenter);
  lblStatus_->setWordWrap(true);
  lblStatus_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
  lblStatus_->setAttribute(Qt::WA_TransparentForMouseEvents);
  Place(lblStatus_, layout::Status());
  picTimer_ = box(QStringLiteral("picTimer"), layout::Timer(), artwork::PanelTexture(), fonts::Panel());
  picScore_ = box(QStringLiteral("PicScore"), layout::Score(), artwork::PanelTexture(), fonts::Panel());
  for (int i = 0; i < 2; ++i) {
    picWinner_[i] = box(QStringLiteral("PicWinner%1").arg(i), layout::Winner(i), artwork::PanelTexture(), fonts::Winner());
    picWinner_[i]->hide();
    picReadyGo_[i] = box(QStringLiteral("picReadyGo%1").arg(i), layout::ReadyButton(), artwork::ReadyFace(i), fonts::ReadyButton());
    picReadyGo_[i]->SetSeeThrough(true);
    picReadyGo_[i]->hide();
    connect(picReadyGo_[i], &clsPictureBox::mousePressed, this, &frmMain::OnReadyMouseDown);
    connect(picReadyGo_[i], &clsPictureBox::mouseReleased, this, &frmMain::OnReadyMouseUp);
  }
  ready_ = std::make_unique<clsReadyButton>(*picReadyGo_[1], *picReadyGo_[0], motif_);

  for (int i = 0; i < kWordLists; ++i) {
    lvWords_[i] = new clsQtListView(surface_);
    lvWords_[i]->setObjectName(QStringLiteral("lvWords%1").arg(i));
    lvWords_[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(lvWords_[i], &QTreeWidget::itemDoubleClicked, this, [this, i] { OnWordsDoubleClick(i); });
    lblPlayerName_[i] = new QLabel(surface_);
    lblPlayerName_[i]->setObjectName(QStringLiteral("lblPlayerName%1").arg(i));
    lblPlayerName_[i]->setAlignment(Qt::AlignCenter);
    lblPlayerName_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblPlayerName_[i]->setAutoFillBackground(true);
    lblPlayerName_[i]->setBackgroundRole(QPalette::Button);
    QFont bold = lblPlayerName_[i]->font();
    bold.setBold(true);
    lblPlayerName_[i]->setFont(bold);
    imgPlayer_[i] = new QLabel(surface_);
    imgPlayer_[i]->setObjectName(QStringLiteral("ImgPlayer%1").arg(i));
    imgPlayer_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgPlayer_[i]->setAlignment(Qt::AlignCenter);
    imgPlayer_[i]->setAutoFillBackground(true);
  }
  lvPlayers_ = new clsQtListView(surface_);
  lvPlayers_->setObjectName(QStringLiteral("lvPlayers"));
  lstScoreList_ = new QListWidget(surface_);
  lstScoreList_->setObjectName(QStringLiteral("lstScoreList"));
  lstScoreList_->setSortingEnabled(true);
  lstScoreList_->hide();
  pathOverlay_ = new clsPathOverlay(surface_);
  pathOverlay_->setObjectName(QStringLiteral("picPath"));
  pathOverlay_->setGeometry(0, 40, 352, 340);
  backdrop->Resized = [this] { Resized(); };
}

void frmMain::AddListColumns() {
  const double px = layout::kTwipsPerPixel;
  for (clsQtListView* lv : lvWords_) {
    lv->AddColumn(QStringLiteral("C1"), ToQString(LoadText(100)), Px(0.7 * layout::kWordListDesignWidth));
    lv->AddColumn(QStringLiteral("C2"), ToQString(LoadText(101)), Px(0.37 * layout::kWordListDesignWidth));
  }
  const auto& columns = clsPlayerList::Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    const clsPlayerList::Column& col = columns[c];
    const QString caption = col.FixedText ? QString::fromLatin1(col.FixedText) : ToQString(LoadText(col.TextId));
    lvPlayers_->AddColumn(QStringLiteral("C%1").arg(c + 1), caption,
                          static_cast<int>(std::lround(col.WidthFactor * layout::kPlayerListDesignWidth / px)));
  }
}

void frmMain::Load(frmSplash* splash) {
  session_ = std::make_unique<clsGameSession>(*this, *clock_, store_, programFolder_);
  painter_ = std::make_unique<clsBoardPainter>(session_->Board(), session_->Status(), motif_);
  for (int i = 0; i < 25; ++i) painter_->SetTile(i, tiles_[i]);
  for (int i = 0; i < 12; ++i) painter_->SetStripBox(i, strip_[i]);
  session_->BindOwnList(lvWords_[0]);
  HideWinnerPanels();
  AddListColumns();
  session_->Options().SetSoundPlayer(GameSoundPlayer());
  session_->Load(FromQString(QHostInfo::localHostName()));
  listener_ = std::make_unique<clsQtNetListener>();
  playerTable_ = std::make_unique<clsQtPlayerTable>(*lvPlayers_);
  net_ = std::make_unique<clsNetworkGame>(*session_, *this, *playerTable_, *listener_,
                                          [] { return std::make_unique<clsQtNetSocket>(); });
  net_->PlayerList().ShowExtendedStatistics(session_->Options().ExtStatistics());
  net_->Link().SetScheduler(
      [this](int ms, std::function<void()> task) { QTimer::singleShot(ms, this, std::move(task)); });
  ReadyPressed = [this] { net_->ReadyPressed(); };
  // The marks of words another player also found.
  for (clsQtListView* lv : lvWords_) lv->SetSmallIcons(&imgLst_);
  // Names and chat come from other machines: never read as markup.
  lblStatus_->setTextFormat(Qt::PlainText);
  for (QLabel* label : lblPlayerName_) label->setTextFormat(Qt::PlainText);
  lblPlayerName_[0]->setText(ToQString(session_->Options().NickName()));
  for (clsPictureBox* face : picReadyGo_) face->PaintBackground();
  for (int i = 0; i < kWordLists; ++i) {
    const QImage led = artwork::Led(i + 1, Px(layout::kBadgeSize) - 2);
    imgPlayer_[i]->setPixmap(QPixmap::fromImage(led));
  }
  Resized();
  delete splash;
  resize(664, 440 + menuBar()->sizeHint().height());
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  ApplyInterfaceTexts();
}

void frmMain::LoadLexicon() {
  if (session_) session_->LoadLexicon();
}

void frmMain::ApplyInterfaceTexts() {
  setWindowTitle(ToQString(LoadText(2)));
  for (clsQtListView* lv : lvWords_) {
    lv->SetColumnCaption(0, ToQString(LoadText(100)));
    lv->SetColumnCaption(1, ToQString(LoadText(101)));
  }
  const auto& columns = clsPlayerList::Columns();
  for (size_t c = 0; c < columns.size(); ++c)
    if (!columns[c].FixedText) lvPlayers_->SetColumnCaption(static_cast<int>(c), ToQString(LoadText(columns[c].TextId)));
  const MenuText texts[] = {
      {&frmMain::mnuGame, 110},        {&frmMain::mnuNew, 111},         {&frmMain::mnuClear, 112},
      {&frmMain::mnuCancel, 113},      {&frmMain::mnuDisconnect, 114},  {&frmMain::mnuExit, 115},
      {&frmMain::mnuPreferences, 116}, {&frmMain::mnuOptions, 117},     {&frmMain::mnuOponent, 118},
      {&frmMain::mnuStartAsHost, 119}, {&frmMain::mnuJoin, 120},        {&frmMain::mnuChat, 121},
      {&frmMain::mnuHelp, 122},        {&frmMain::mnuCopyIP, 123},      {&frmMain::mnuSolver, 124},
      {&frmMain::mnuAbout, 125},
  };
  for (const MenuText& t : texts) (this->*t.action)->setText(ToQString(LoadText(t.id)));
  if (session_) {
    session_->UpdateDurationLabel();
    session_->RefreshScore();
  }
  ready_->SetCaption(LoadText(126));
  if (solver_) solver_->ApplyTexts();
  // The status line was written in the language it was shown in.
  if (statusOffset_ != LanguageOffset()) SetStatusText(RelocalizeText(statusText_, statusOffset_, LanguageOffset()));
}

bool frmMain::IsFormShown(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name && w->isVisible()) return true;
  return false;
}

frmSolverResult& frmMain::SolverResult() {
  if (!solver_) {
    solver_ = new frmSolverResult(this, &imgLst_);
    solver_->WordChosen = [this](const std::string& word) {
      if (session_) session_->ShowWordPath(word);
    };
    solver_->ShowDefinition = [this](const std::string& word, const clsGameOptions*) {
      if (ShowDefinition) ShowDefinition(word);
    };
  }
  return *solver_;
}

// --- drawing ---

void frmMain::DrawBoard() {
  if (painter_) painter_->DrawBoard();
}

void frmMain::DrawSelectedLetter(int slot, const std::string& value) {
  if (painter_) painter_->DrawSelectedLetter(slot, value);
}

void frmMain::SetStatusText(const std::string& text) {
  statusText_ = text;
  statusOffset_ = LanguageOffset();
  lblStatus_->setText(ToQString(text));
}

void frmMain::ShowScore(int32_t score) { DrawPanelText(ScorePanelText(score), *picScore_); }

void frmMain::ShowTimeLeft(int seconds) {
  // The clock ticks twice a second; the panel changes once.
  std::string text = TimePanelText(seconds);
  if (text == timerText_) return;
  DrawPanelText(text, *picTimer_);
  timerText_ = std::move(text);
}

clsTileBounds frmMain::TileBounds(int index) const {
  const clsTwipsRect r = layout::LetterTile(index);
  return {r.Left, r.Top, r.Width, r.Height};
}

void frmMain::MenuStatesChanged(const clsMenuStates& s) {
  mnuNew->setEnabled(s.New);
  mnuClear->setEnabled(s.Clear);
  mnuCancel->setEnabled(s.Cancel);
  mnuDisconnect->setEnabled(s.Disconnect);
  mnuChat->setEnabled(s.Chat);
  mnuStartAsHost->setEnabled(s.StartAsHost);
  mnuJoin->setEnabled(s.Join);
  mnuSolver->setEnabled(s.Solver);
  if (ready_->Enabled() != s.ReadyEnabled) ready_->SetEnabled(s.ReadyEnabled);
  if (ready_->Visible() != s.ReadyVisible) {
    ready_->SetVisible(s.ReadyVisible);
    // Going on or off line changes the shape of the right half.
    ArrangeScreen();
  }
}

enmAnswer frmMain::AskYesNoCancel(const std::string& text) { return Question(text); }
void frmMain::ShowMessage(const std::string& text) { MessageBox(text); }

bool frmMain::WinnerPanelVisible(int panel) const { return !picWinner_[panel]->isHidden(); }

void frmMain::ShowWinnerPanel(int panel, const std::string& text) { DrawPanelText(text, *picWinner_[panel]); }

void frmMain::HideWinnerPanels() {
  for (clsPictureBox* w : picWinner_) w->hide();
}

void frmMain::FocusBoard() {
  activateWindow();
  surface_->setFocus();
}

void frmMain::LetPendingEventsRun() {
  const bool outer = inPendingEvents_;
  inPendingEvents_ = true;
  QApplication::processEvents();
  inPendingEvents_ = outer;
}

clsISolverObserver* frmMain::SolverWindow() {
  frmSolverResult& s = SolverResult();
  if (session_) s.SetGameOptions(&session_->Options());
  return &s;
}

bool frmMain::SolverWindowHasRows() const { return solver_ && solver_->HasRows(); }

void frmMain::ShowSolverWindow() {
  frmSolverResult& s = SolverResult();
  s.PlaceBesideOwner();
  s.showNormal();
  s.raise();
  s.activateWindow();
}

void frmMain::HideSolverWindow() {
  if (!solver_) return;
  solver_->hide();
  solver_->Initialize();
}

void frmMain::WordListSortingOff(int slot) {
  if (slot >= 0 && slot < kWordLists) lvWords_[slot]->SetSorting(false);
}

void frmMain::ShowPath(const std::vector<int>& tiles) { pathOverlay_->SetPath(tiles); }

// --- layout ---

void frmMain::Resized() {
  if (isMinimized()) return;
  const double W = surface_->width() * layout::kTwipsPerPixel;
  const double H = surface_->height() * layout::kTwipsPerPixel;
  layout_.PlacePlacard(W, H);
  Place(placard_, layout_.Placard);
  placard_->PaintBackground();
  ArrangeScreen();
}

void frmMain::ArrangeScreen() {
  const double W = surface_->width() * layout::kTwipsPerPixel;
  const double H = surface_->height() * layout::kTwipsPerPixel;
  const int players = session_ && session_->Network().PlayerCount ? session_->Network().PlayerCount() : 0;
  layout_.SingleList = !session_ || !session_->Menus().ReadyVisible;
  // The player list shows its header, its scroll bar and a row per player.
  layout_.PlayersFrame = (lvPlayers_->header()->sizeHint().height() +
                          lvPlayers_->horizontalScrollBar()->sizeHint().height() + 2 * lvPlayers_->frameWidth() + 2) *
                         layout::kTwipsPerPixel;
  layout_.PlayersRow = (std::max(lvPlayers_->fontMetrics().height(), lvPlayers_->iconSize().height()) + 4) *
                       layout::kTwipsPerPixel;
  layout_.ArrangeScreen(W, H, players);
  for (int i = 0; i < kWordLists; ++i) {
    Place(lvWords_[i], layout_.Lists[i]);
    Place(lblPlayerName_[i], layout_.Labels[i]);
    Place(imgPlayer_[i], layout_.Badges[i]);
    const bool shown = i == 0 || (i == 1 && !layout_.SingleList) || layout_.LowerRowVisible;
    lvWords_[i]->setVisible(shown);
    lblPlayerName_[i]->setVisible(shown);
    imgPlayer_[i]->setVisible(shown);
    FitWordColumns(*lvWords_[i]);
  }
  Place(lvPlayers_, layout_.Players);
  lvPlayers_->setVisible(!layout_.SingleList);
}

void frmMain::FitWordColumns(clsQtListView& list) {
  if (list.columnCount() < 2) return;
  const int scroll = list.verticalScrollBar()->sizeHint().width();
  list.setColumnWidth(0, std::max(40, list.width() - list.columnWidth(1) - scroll - 2 * list.frameWidth()));
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isMinimized()) return;
  // A window made smaller than the board needs (a window manager that
  // ignores the minimum size) grows back.
  const QSize client = surface_->size();
  const int dw = layout::ClampClientWidth(client.width()) - client.width();
  const int dh = layout::ClampClientHeight(client.height()) - client.height();
  if (dw > 0 || dh > 0 || width() < minimumSizeHint().width() || height() < minimumSizeHint().height()) {
    QTimer::singleShot(0, this, [this] {
      const QSize want = minimumSizeHint().expandedTo(size());
      if (want != size()) resize(want);
    });
  }
}

// --- input ---

int frmMain::TileAt(const QPoint& p) const {
  for (int i = 0; i < 25; ++i)
    if (!tiles_[i]->isHidden() && tiles_[i]->geometry().contains(p)) return i;
  return -1;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (!session_) return QMainWindow::eventFilter(watched, event);
  if (watched == surface_) {
    auto* me = static_cast<QMouseEvent*>(event);
    auto relative = [&](int tile, double& x, double& y) {
      const QPoint p = me->position().toPoint() - tiles_[tile]->pos();
      x = p.x() * layout::kTwipsPerPixel;
      y = p.y() * layout::kTwipsPerPixel;
    };
    double x = 0, y = 0;
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const int t = TileAt(me->position().toPoint());
        if (t >= 0) {
          mouseTile_ = t;
          session_->MouseDown(t);
        }
        return t >= 0;
      }
      case QEvent::MouseMove:
        if (mouseTile_ >= 0 && me->buttons() != Qt::NoButton) {
          relative(mouseTile_, x, y);
          session_->MouseMove(mouseTile_, true, x, y);
        } else if (const int t = TileAt(me->position().toPoint()); t >= 0) {
          relative(t, x, y);
          session_->MouseMove(t, me->buttons() != Qt::NoButton, x, y);
        }
        return false;
      case QEvent::MouseButtonRelease:
        if (mouseTile_ >= 0) {
          const int t = mouseTile_;
          mouseTile_ = -1;
          session_->MouseUp(t);
          return true;
        }
        return false;
      default:
        break;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(event);
    auto* target = qobject_cast<QWidget*>(watched);
    // Keys of this window reach the game before its controls.
    if (!target || target->window() != this || (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    int key = -1;
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter || ke->text() == QStringLiteral("\r") ||
        ke->text() == QStringLiteral("\n")) {
      key = 13;
    } else {
      const std::string text = cp1252::FromUtf8(ke->text().toStdString(), '\0');
      if (text.size() == 1 && text[0] != '\0') key = static_cast<unsigned char>(text[0]);
    }
    if (key > 0 && session_->KeyPress(key)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- commands ---

void frmMain::OnNew() { session_->DoNewGame(); }
void frmMain::OnSolver() { session_->SolverCommand(); }
void frmMain::OnExit() { close(); }
// Network play, the options dialog, the About box and the local address
// command are their own windows and handlers, connected here.
void frmMain::OnClear() { net_->ClearAllScores(); }
void frmMain::OnCancel() { net_->CancelCommand(); }
void frmMain::OnDisconnect() { net_->Disconnect(); }
void frmMain::OnOptions() { RunOptionsCommand(*this, store_.get()); }
void frmMain::OnStartAsHost() { net_->StartAsHost(); }
void frmMain::OnJoin() {
  std::string address;
  if (frmEnterIPAddress::Ask(this, session_->Options(), address)) JoinAddress(address);
}
void frmMain::JoinAddress(const std::string& address) { net_->Join(address); }
void frmMain::OnChat() { ShowChat(); }
void frmMain::OnCopyIP() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(ToQString(LocalIpAddress()));
}

// --- network play ---

clsIListView* frmMain::WordListView(int slot) { return slot >= 0 && slot < kWordLists ? lvWords_[slot] : nullptr; }

void frmMain::ShowPlayerName(int slot, const std::string& name) {
  if (slot >= 0 && slot < kWordLists) lblPlayerName_[slot]->setText(ToQString(name));
}

void frmMain::SetPlayerNameReady(int slot, bool ready) {
  if (slot < 0 || slot >= kWordLists) return;
  QLabel* label = lblPlayerName_[slot];
  QPalette p = label->palette();
  const QPalette::ColorRole role = label->backgroundRole();
  p.setColor(role, ready ? QColor(0, 255, 0) : QApplication::palette().color(role));
  label->setAutoFillBackground(true);
  label->setPalette(p);
}

frmChat& frmMain::Chat() {
  if (!chat_) {
    chat_ = new frmChat(net_->PlayerList(), [this] { return net_ ? net_->Processor() : nullptr; }, this);
    // Beside the game, where it hides neither the board nor the panels on it.
    const int boardRight = centralWidget()->mapToGlobal(QPoint(Px(layout::kPlacardLeft), 0)).x();
    chat_->PlaceBeside(*this, boardRight - frameGeometry().left());
  }
  return *chat_;
}

void frmMain::ShowChat() {
  if (openOptions_)
    openOptions_->ShowChatOnUnload = true;
  else
    Chat().ShowChat();
}

bool frmMain::ChatVisible() const { return chat_ && chat_->isVisible(); }

void frmMain::ChatAddText(int PlayerNumber, const std::string& msg) { Chat().AddText(PlayerNumber, msg); }
void frmMain::OnAbout() { RunAboutCommand(this); }

void frmMain::OnWordsDoubleClick(int list) {
  const std::string word = lvWords_[list]->SelectedText();
  if (!word.empty() && ShowDefinition) ShowDefinition(word);
}

void frmMain::OnReadyMouseDown() {
  ready_->MouseDown();
  if (ReadyPressed) ReadyPressed();
  ready_->SetEnabled(false);
}

void frmMain::OnReadyMouseUp() { ready_->MouseUp(); }

// --- unload ---

void frmMain::closeEvent(QCloseEvent* event) {
  if (inPendingEvents_) {
    // The session is on the stack: release it once its call has returned.
    event->ignore();
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  Unload();
  QMainWindow::closeEvent(event);
}

void frmMain::Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  if (clock_) clock_->StopTimer();
  painter_.reset();
  if (chat_) chat_->hide();
  net_.reset();  // closes every connection
  // Releasing the session writes every setting back.
  session_.reset();
  if (solver_) {
    solver_->WordChosen = nullptr;
    solver_->close();
  }
  QApplication::processEvents();
}

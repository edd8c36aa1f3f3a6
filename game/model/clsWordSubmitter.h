#pragma once
// Submission of a traced word: checks its length, the local player's list
// and the lexicon, then lists and scores it, or says in the status line why
// it was refused (while no lexicon is loaded, that none is). Also marks, in
// masked-words mode, a word just found as shared with every other list that
// holds it.
#include <array>
#include <functional>
#include <string>

#include "WordRules.h"
#include "clsGameStatus.h"
#include "clsIGameWindow.h"
#include "clsILexicon.h"
#include "clsWordlist.h"

class clsBoard;

class clsWordSubmitter {
 public:
  static constexpr int kMaxPlayers = 4;
  static constexpr int kMinWordLength = WordRules::kMinWordLength;
  // Localized text ids of the refusals.
  static constexpr int kTextTooShort = 136;
  static constexpr int kTextDoesNotExist = 137;
  static constexpr int kTextAlreadyInList = 138;
  static constexpr int kTextNoLexicon = 178;

  // The rules are asked for at each submission: the settings may change
  // between two words.
  using RulesSource = std::function<WordRules()>;

  clsWordSubmitter(clsBoard& board, clsGameStatus& status, clsIGameWindow& window, RulesSource rules,
                   clsILexicon& lexicon);

  // Word list of player slot 0..3 (player 1..4); nullptr while absent.
  void SetWordlist(int slot, clsWordlist* list);
  clsWordlist* Wordlist(int slot) const;
  // Number of players in the player list (network game); without it every
  // present word list counts.
  void SetPlayerCount(std::function<int()> count) { playerCount_ = std::move(count); }
  void SetLexicon(clsILexicon& lexicon) { lexicon_ = &lexicon; }

  // Checks, scores and lists CurrentWord; does nothing unless a game is in
  // progress. CurrentWord is empty and the tile flags clean afterwards.
  void SubmitCurrentWord();
  // Marks `word`, just added to player fromPlayer's list, in that list and
  // in every other list that holds it.
  void MarkReceivedDuplicates(const std::string& word, int fromPlayer);

 private:
  void Refuse(const std::string& word, int textId, enmGameSound sound);
  int PlayerCount() const;

  clsBoard& board_;
  clsGameStatus& status_;
  clsIGameWindow& window_;
  RulesSource rules_;
  clsILexicon* lexicon_;
  std::array<clsWordlist*, kMaxPlayers> lists_{};
  std::function<int()> playerCount_;
};

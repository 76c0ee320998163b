#include "selection/game_selection.h"

#include "program/error_report.h"
#include "selection/game_chooser.h"
#include "selection/game_judge.h"

namespace zorvex {

SelectionResult SelectGames(TextFile& file, const Criteria& criteria,
                            const SelectionRunOptions& options, SelectionListener& listener) {
  ErrorReporterScope reporter;
  GameJudge judge(criteria);
  GameChooser chooser(criteria);
  CollectionReading reading(file, options.reading);
  SelectionResult result;
  GameView game;
  ReaderNotice notice;
  for (bool more = true; more && !chooser.Done();) {
    switch (reading.Next(game, notice)) {
      case CollectionReading::Event::Game:
        if (chooser.Take(judge.Judge(game))) listener.Chosen(reading.GamesStored(), game.text);
        break;
      case CollectionReading::Event::Notice:
        listener.Notice(notice);
        break;
      case CollectionReading::Event::Ended:
        more = false;
        break;
    }
  }
  result.gamesStored = reading.GamesStored();
  result.chosen = chooser.Chosen();
  result.readFailure = file.Failure().Code();
  return result;
}

}  // namespace zorvex

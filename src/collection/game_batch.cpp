#include "collection/game_batch.h"

#include <algorithm>

#include "collection/batch_pipeline.h"
#include "collection/fresh_cut.h"
#include "pgn/result_tokens.h"

namespace zorvex {

namespace {

// Text read on at a time when a chunk cannot be cut yet.
constexpr std::size_t kMoreText = std::size_t{16} << 10;

}  // namespace

std::size_t BatchReader::BatchText(int jobs, std::size_t heldPerCharacter) {
  constexpr std::size_t kMost = std::size_t{256} << 10;
  constexpr std::size_t kLeast = std::size_t{8} << 10;
  constexpr std::size_t kInFlight = std::size_t{32} << 20;
  const auto batches = static_cast<std::size_t>(BatchWindow(std::max(jobs, 1)));
  return std::clamp(kInFlight / (batches * std::max<std::size_t>(heldPerCharacter, 1)), kLeast,
                    kMost);
}

BatchReader::BatchReader(TextFile& file, const ReadingLimits& limits, int workers,
                         std::size_t batchText, std::int64_t onlyGame)
    : file_(file),
      limits_(limits),
      batchText_(std::max<std::size_t>(batchText, 1)),
      onlyGame_(onlyGame),
      gameByGame_(limits.maxGames > 0 || onlyGame > 0 || workers < kChunkedFromWorkers),
      allTokens_(BuildAllTokens()) {
  if (gameByGame_) {
    reading_ = std::make_unique<CollectionReading>(file, limits);
    return;
  }
  heldReading_ = std::make_unique<GameReading>(heldFile_, limits.textLimit);
  // Each worker makes its splitter with its first chunk: the workers of a
  // small file that never get one never make theirs.
  splitters_.resize(static_cast<std::size_t>(std::max(workers, 1)));
}

BatchReader::~BatchReader() = default;

bool BatchReader::Fill(ReadGames& batch) {
  const bool more = gameByGame_ ? FillGameByGame(batch) : FillChunk(batch);
  // A read that failed ended the file; the file keeps its code.
  if (const int code = file_.Failure().Code(); code != 0 && readFailure_ == 0) readFailure_ = code;
  return more;
}

bool BatchReader::FillGameByGame(ReadGames& batch) {
  GameView game;
  ReaderNotice notice;
  while (!ended_ && batch.texts.size() < batchText_) {
    switch (reading_->Next(game, notice)) {
      case CollectionReading::Event::Game: {
        const std::int64_t number = reading_->GamesStored();
        if (onlyGame_ > 0 && number != onlyGame_) break;
        batch.Add(number, game);
        ended_ = number == onlyGame_;
        break;
      }
      case CollectionReading::Event::Notice:
        batch.notices.push_back({batch.games.size(), notice});
        break;
      case CollectionReading::Event::Ended:
        ended_ = true;
        break;
    }
  }
  return !ended_;
}

bool BatchReader::ReadOn(std::string& text, std::size_t least) {
  while (text.size() < least) {
    const std::size_t size = text.size();
    std::size_t room = least - size;
    text.resize(size + room);
    std::size_t read = file_.ReadText(text.data() + size, room, kLineCapacity);
    if (read == 0 && room <= kLineCapacity && !file_.AtEnd()) {
      // A medium that holds lines needs room for a whole line.
      room = kLineCapacity + 1;
      text.resize(size + room);
      read = file_.ReadText(text.data() + size, room, kLineCapacity);
    }
    text.resize(size + read);
    if (read == 0) return false;
  }
  return true;
}

// The chunk takes the text held back and then the file's, until it holds
// batchText_ characters, and is cut at the last place after which the reading
// starts afresh. The text after that place is held back for the next chunk.
// A stretch without such a place that grows past what a game of the text
// limit can take from the file (an annotated game, a run of empty lines) is
// read by ReadHeldBack, whose reading of it shows where the reading starts
// afresh.
bool BatchReader::FillChunk(ReadGames& batch) {
  if (ended_ && heldBack_.empty()) return false;
  const std::size_t stretchLimit = 2 * limits_.textLimit + kLineCapacity;
  batch.chunk = chunks_++;
  std::string& text = batch.chunkText;
  text.reserve(batchText_ + kLineCapacity + 1);
  text.assign(heldBack_);
  heldBack_.clear();
  std::size_t from = searched_;
  for (std::size_t least = batchText_;; least = text.size() + kMoreText) {
    ended_ = ended_ || !ReadOn(text, least);
    if (ended_) {
      searched_ = 0;
      return false;
    }
    if (const std::size_t cut = LastFreshCut(text, from, allTokens_);
        cut != std::string_view::npos) {
      heldBack_.assign(text, cut);
      text.resize(cut);
      searched_ = heldBack_.empty() ? 0 : heldBack_.size() - 1;
      return true;
    }
    from = text.size() - 1;
    if (text.size() > stretchLimit) {
      heldBack_.swap(text);
      text.clear();
      searched_ = from;
      ReadHeldBack(batch);
      return true;
    }
  }
}

void BatchReader::ReadHeldBack(ReadGames& batch) {
  heldFile_.Hold(heldBack_, file_);
  static_cast<void>(heldFile_.OpenForReading(""));  // a failure of the rest is the file's
  heldReading_->Restart();
  GameView game;
  bool fileEnded = false;
  const ReadStatus status = heldReading_->ReadNextGame(game, fileEnded);
  const std::int64_t place = heldReading_->LineNumber();
  if (status == ReadStatus::GameRead) {
    batch.Add(1, game);
  } else if (ReaderNotice::Kind kind{}; NoticeOf(status, kind)) {
    batch.notices.push_back({0, {kind, place, 0}});
  }
  batch.lineCount = place;
  // The text read on from the file into what is held back has not been
  // looked at.
  const std::size_t taken = heldFile_.Taken();
  searched_ = taken < searched_ ? searched_ - taken : 0;
  heldFile_.DropTaken();
  static_cast<void>(heldFile_.Close());
  ended_ = fileEnded || file_.AtEnd();
}

void BatchReader::Prepare(ReadGames& batch, int worker) {
  if (batch.chunk < 0) return;
  if (!batch.chunkText.empty()) {
    std::unique_ptr<ChunkSplitter>& splitter = splitters_[static_cast<std::size_t>(worker)];
    if (!splitter) splitter = std::make_unique<ChunkSplitter>(limits_.textLimit);
    splitter->Split(batch);
  }
  numbering_.Count(batch.chunk, {static_cast<std::int64_t>(batch.games.size()), batch.lineCount});
}

void BatchReader::Number(ReadGames& batch) {
  if (batch.chunk < 0) return;
  const ChunkNumbering::Before before = numbering_.Place(batch.chunk);
  batch.chunk = -1;
  for (ReadGames::Game& game : batch.games) game.number += before.games;
  for (ReadGames::NoticeAt& notice : batch.notices) {
    notice.notice.gamesStored += before.games;
    notice.notice.lineNumber += before.lines;
  }
}

std::int64_t BatchReader::GamesStored() const {
  return gameByGame_ ? reading_->GamesStored() : numbering_.Games();
}

}  // namespace zorvex

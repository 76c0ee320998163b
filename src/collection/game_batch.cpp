#include "collection/game_batch.h"

#include <algorithm>
#include <array>

#include "collection/batch_pipeline.h"
#include "pgn/game_reading.h"
#include "pgn/result_tokens.h"

namespace zorvex {

namespace {

// Lines held in memory, each ended by "\n", read as a text file; then, when
// given, the rest of another file.
class LinesFile final : public TextFile {
 public:
  explicit LinesFile(TextFile* rest = nullptr) : rest_(rest) {}

  void Show(std::string_view lines) {
    lines_ = lines;
    pos_ = 0;
  }
  // Characters of the lines read so far.
  std::size_t Taken() const { return pos_; }

 protected:
  int DoOpenForReading(const std::string&, bool& empty) override {
    empty = Used();
    return 0;
  }
  int DoCreateForWriting(const std::string&) override { return kIONotOpenForOutput; }
  int DoClose() override { return 0; }
  int DoReadLine(std::size_t capacity, std::string_view& line, bool& atEnd) override {
    if (pos_ < lines_.size()) {
      const std::size_t end = lines_.find('\n', pos_);
      line = lines_.substr(pos_, std::min(end - pos_, capacity));
      pos_ = end + 1;
    } else {
      // A failed read of the rest ends these lines too.
      restLine_.resize(std::max(restLine_.size(), capacity));
      bool restEnded = true;
      line = std::string_view(restLine_.data(),
                              rest_->ReadLine(restLine_.data(), capacity, restEnded));
      if (const IOResult failure = rest_->Failure(); !failure.Ok()) return failure.Code();
    }
    atEnd = Used();
    return 0;
  }
  int DoWrite(std::string_view) override { return kIONotOpenForOutput; }

 private:
  bool Used() const { return pos_ >= lines_.size() && (rest_ == nullptr || rest_->AtEnd()); }

  TextFile* rest_;
  std::string_view lines_;
  std::size_t pos_ = 0;
  std::string restLine_;  // the line read from the rest
};

std::int64_t LinesIn(std::string_view lines) {
  return static_cast<std::int64_t>(std::count(lines.begin(), lines.end(), '\n'));
}

bool IsResultToken(std::string_view word) {
  if (word.empty() || !kResultTokenEnds[static_cast<unsigned char>(word.back())]) return false;
  return std::any_of(ResultTokens.begin(), ResultTokens.end(),
                     [word](const ResultToken& row) { return row.token == word; });
}

// Whether the line, as read from the file, ends a game once it is
// blank-normalised (IsTerminatorLine): normalising leaves its last word and
// its last character.
bool EndsAGame(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  if (end == 0 || line[end - 1] == ']') return false;
  std::size_t start = end;
  while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') --start;
  return IsResultToken(line.substr(start, end - start));
}

}  // namespace

// One replaying thread's reading of the chunks it prepares.
class ChunkSplitter {
 public:
  explicit ChunkSplitter(std::size_t textLimit) : reading_(file_, {0, textLimit}) {}

  void Split(ReadGames& batch) {
    file_.Show(batch.lines);
    static_cast<void>(file_.OpenForReading(""));
    reading_.Restart();
    GameView game;
    ReaderNotice notice;
    for (;;) {
      switch (reading_.Next(game, notice)) {
        case CollectionReading::Event::Game:
          batch.Add(reading_.GamesStored(), game);
          break;
        case CollectionReading::Event::Notice:
          notice.lineNumber += batch.firstLine;
          batch.notices.push_back({batch.games.size(), notice});
          break;
        case CollectionReading::Event::Ended:
          static_cast<void>(file_.Close());
          return;
      }
    }
  }

 private:
  LinesFile file_;
  CollectionReading reading_;
};

void ReadGames::Clear() {
  texts.clear();
  games.clear();
  notices.clear();
  lines.clear();
  firstLine = 0;
  chunk = -1;
}

void ReadGames::Add(std::int64_t number, const GameView& game) {
  games.push_back({number, texts.size(), game.text.size(), game.moveOneOffset, game.moveTextLength,
                   game.result});
  texts.append(game.text);
}

std::size_t BatchReader::BatchText(int jobs, std::size_t heldPerCharacter) {
  constexpr std::size_t kMost = std::size_t{256} << 10;
  constexpr std::size_t kLeast = std::size_t{8} << 10;
  constexpr std::size_t kInFlight = std::size_t{16} << 20;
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
      gameByGame_(limits.maxGames > 0 || onlyGame > 0 || workers < kChunkedFromWorkers) {
  if (gameByGame_) {
    reading_ = std::make_unique<CollectionReading>(file, limits);
    return;
  }
  for (int w = 0; w < std::max(workers, 1); ++w) {
    splitters_.push_back(std::make_unique<ChunkSplitter>(limits.textLimit));
  }
}

BatchReader::~BatchReader() = default;

bool BatchReader::Fill(ReadGames& batch) {
  const bool more = gameByGame_ ? FillGameByGame(batch) : FillChunk(batch);
  // A read that failed ended the file.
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

// The lines of a chunk, as they come: each is added, the chunk ends after a
// line that ends a game once it holds its characters, and a stretch after
// the last such line that grows past the limit ends it too.
class ChunkLines final : public TextFile::LineTaker {
 public:
  ChunkLines(std::string& lines, std::size_t size, std::size_t stretchLimit)
      : lines_(lines), size_(size), stretchLimit_(stretchLimit) {}

  bool Take(std::string_view line) override {
    lines_.append(line).push_back('\n');
    ++count_;
    if (EndsAGame(line)) {
      fresh_ = lines_.size();
      return lines_.size() < size_;
    }
    return lines_.size() - fresh_ <= stretchLimit_;
  }

  // Where the last line that ends a game ends.
  std::size_t Fresh() const { return fresh_; }
  std::int64_t Count() const { return count_; }

 private:
  std::string& lines_;
  const std::size_t size_;
  const std::size_t stretchLimit_;
  std::size_t fresh_ = 0;
  std::int64_t count_ = 0;
};

// Lines go into the chunk until it holds batchText_ characters and its last
// line ends a game. A stretch after the last such line that grows past what
// a game of the text limit can take from the file (an annotated game, a run
// of empty lines) is held back and read by ReadHeldBack, whose reading of it
// shows where the reading starts afresh.
bool BatchReader::FillChunk(ReadGames& batch) {
  const std::size_t stretchLimit = 2 * limits_.textLimit + kLineCapacity;
  if (ended_) return false;
  batch.chunk = chunks_++;
  batch.firstLine = lineNumber_;
  if (stretchLimit < heldBack_.size()) {
    ReadHeldBack(batch);
    return !ended_;
  }
  std::string& lines = batch.lines;
  lines.reserve(batchText_ + kLineCapacity);
  ChunkLines chunk(lines, batchText_, stretchLimit);
  // The lines held back start the chunk, at a place where the reading starts
  // afresh.
  bool more = true;
  std::size_t held = 0;
  while (more && held < heldBack_.size()) {
    const std::size_t end = heldBack_.find('\n', held);
    more = chunk.Take(std::string_view(heldBack_).substr(held, end - held));
    held = end + 1;
  }
  heldBack_.erase(0, held);
  if (more && heldBack_.empty()) {
    ended_ = file_.TakeLines(kLineCapacity, chunk);
  } else {
    ended_ = heldBack_.empty() && file_.AtEnd();
  }
  lineNumber_ += chunk.Count();
  const std::size_t fresh = chunk.Fresh();
  if (!ended_ && fresh < lines.size()) {
    heldBack_.insert(0, lines, fresh);
    lineNumber_ -= LinesIn(std::string_view(lines).substr(fresh));
    lines.resize(fresh);
  }
  return !ended_ || !heldBack_.empty();
}

void BatchReader::ReadHeldBack(ReadGames& batch) {
  LinesFile file(&file_);
  file.Show(heldBack_);
  static_cast<void>(file.OpenForReading(""));
  GameReading reading(file, limits_.textLimit);
  GameView game;
  bool fileEnded = false;
  const ReadStatus status = reading.ReadNextGame(game, fileEnded);
  const std::int64_t place = lineNumber_ + reading.LineNumber();
  switch (status) {
    case ReadStatus::GameRead:
      batch.Add(1, game);
      break;
    case ReadStatus::TooMuchText:
      batch.notices.push_back({0, {ReaderNotice::Kind::TooMuchText, place, 0}});
      break;
    case ReadStatus::NoMoveOne:
      batch.notices.push_back({0, {ReaderNotice::Kind::NoMoveOne, place, 0}});
      break;
    case ReadStatus::TrailingText:
      batch.notices.push_back({0, {ReaderNotice::Kind::TrailingText, place, 0}});
      break;
    case ReadStatus::FileEnded:
      break;
  }
  heldBack_.erase(0, file.Taken());
  lineNumber_ = place;
  ended_ = fileEnded;
  static_cast<void>(file.Close());
}

void BatchReader::Prepare(ReadGames& batch, int worker) {
  if (batch.chunk < 0) return;
  if (!batch.lines.empty()) splitters_[static_cast<std::size_t>(worker)]->Split(batch);
  Number(batch, static_cast<std::int64_t>(batch.games.size()));
}

// The wait here has no end of its own: it ends because of RunBatches'
// processing rule. A batch is processed (prepared, so split and counted
// here) by the thread that filled it, and a thread fills again only after
// it has handed on the batch before. So each chunk before this one, filled
// before it, is held by a thread that is preparing it and waits for no later
// chunk; the first chunk not yet counted is always on its way here. Were a
// batch prepared by another thread than its filler, or filled while its
// filler still held one, that chunk could wait unprepared behind a thread
// that waits here for it, and the run would hang. For the same reason a
// split that left by an exception would leave the threads of the later
// chunks waiting here for good.
void BatchReader::Number(ReadGames& batch, std::int64_t stored) {
  std::unique_lock lock(numbering_);
  counts_[batch.chunk] = stored;
  for (auto next = counts_.find(countedChunks_); next != counts_.end();
       next = counts_.find(countedChunks_)) {
    bases_[countedChunks_++] = storedBefore_;
    storedBefore_ += next->second;
    counts_.erase(next);
  }
  counted_.notify_all();
  counted_.wait(lock, [&] { return countedChunks_ > batch.chunk; });
  const auto mine = bases_.find(batch.chunk);
  const std::int64_t base = mine->second;
  bases_.erase(mine);
  lock.unlock();
  for (ReadGames::Game& game : batch.games) game.number += base;
  for (ReadGames::NoticeAt& notice : batch.notices) notice.notice.gamesStored += base;
}

std::int64_t BatchReader::GamesStored() const {
  if (gameByGame_) return reading_->GamesStored();
  const std::lock_guard lock(numbering_);
  return storedBefore_;
}

}  // namespace zorvex

#include "archive/input_decoder.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zorvex::archive {

namespace {

// The decoded text moves to the reader in chunks of this size, at most
// kChunksAhead of them waiting: the decoder's memory beside the library's
// own windows.
constexpr std::size_t kChunkSize = std::size_t{1} << 18;
constexpr std::size_t kChunksAhead = 4;
constexpr std::size_t kInputSize = std::size_t{1} << 17;
// zlib reads a gzip member, header and trailer, with these bits added to its
// window's.
constexpr int kGzipWindowBits = 16;
constexpr unsigned char kGzipFirstByte = 0x1f;

struct ArchiveFree {
  void operator()(struct archive* reading) const { archive_read_free(reading); }
};
using Archive = std::unique_ptr<struct archive, ArchiveFree>;

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) {
                      return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                    });
}

// The fault a library message tells of.
DecodingFault FaultOfMessage(const char* message) {
  std::string text = message != nullptr ? message : "";
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  for (const std::string_view sign : {"truncat", "premature", "unexpected end", "unexpected eof",
                                      "needed", "eof", "no progress"}) {
    if (text.find(sign) != std::string::npos) return DecodingFault::Truncated;
  }
  for (const std::string_view sign : {"passphrase", "encrypt", "password"}) {
    if (text.find(sign) != std::string::npos) return DecodingFault::Encrypted;
  }
  return DecodingFault::Corrupt;
}

void SupportForm(struct archive* reading, FileForm form) {
  switch (form) {
    case FileForm::Bzip2:
      archive_read_support_filter_bzip2(reading);
      break;
    case FileForm::Xz:
      archive_read_support_filter_xz(reading);
      break;
    case FileForm::Zstd:
      archive_read_support_filter_zstd(reading);
      break;
    default:
      break;
  }
  if (form == FileForm::Zip) {
    archive_read_support_format_zip(reading);
  } else {
    archive_read_support_format_raw(reading);
  }
}

class Decoded final : public ByteSource {
 public:
  Decoded(std::string head, std::unique_ptr<ByteSource> raw, FileForm form)
      : head_(std::move(head)), raw_(std::move(raw)), form_(form), input_(kInputSize) {
    thread_ = std::thread([this] { Decode(); });
  }

  ~Decoded() override {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  int Read(char* buffer, std::size_t size, std::size_t& count, bool& ended) override {
    count = 0;
    ended = false;
    while (count < size) {
      if (taken_ == current_.size()) {
        std::unique_lock lock(mutex_);
        if (!current_.empty()) spare_.push_back(std::move(current_));
        current_.clear();
        taken_ = 0;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !ready_.empty() || done_; });
        if (ready_.empty()) {
          // What came before a failure is given first, the failure on the
          // next read.
          if (count > 0) return 0;
          ended = true;
          return failure_;
        }
        current_ = std::move(ready_.front());
        ready_.pop_front();
        changed_.notify_all();
      }
      const std::size_t part = std::min(size - count, current_.size() - taken_);
      std::memcpy(buffer + count, current_.data() + taken_, part);
      taken_ += part;
      count += part;
    }
    return 0;
  }

 private:
  // A stream of compressed bytes the library reads: the file's, or a
  // member's that is itself compressed.
  struct Feed {
    Decoded* self;
    // Bytes given before those of `next`; they stay valid while read.
    std::string_view first;
    bool firstGiven = false;
    // For a member: the archive whose member it is.
    struct archive* member = nullptr;
  };

  static la_ssize_t ReadFeed(struct archive* reading, void* data, const void** buffer) {
    auto& feed = *static_cast<Feed*>(data);
    const la_ssize_t size = feed.self->Pull(feed, buffer);
    if (size < 0) archive_set_error(reading, EIO, "read failed");
    return size;
  }

  // The feed's next bytes: their size, 0 at its end, -1 when its reading
  // failed (rawFailure_ or memberFault_ then says how).
  la_ssize_t Pull(Feed& feed, const void** buffer) {
    if (!feed.firstGiven) {
      feed.firstGiven = true;
      if (!feed.first.empty()) {
        *buffer = feed.first.data();
        return static_cast<la_ssize_t>(feed.first.size());
      }
    }
    if (feed.member != nullptr) {
      const void* block = nullptr;
      std::size_t size = 0;
      la_int64_t offset = 0;
      const int result = archive_read_data_block(feed.member, &block, &size, &offset);
      if (result == ARCHIVE_EOF) return 0;
      if (result < ARCHIVE_WARN) {
        memberFault_ = FaultOfMessage(archive_error_string(feed.member));
        return -1;
      }
      *buffer = block;
      return static_cast<la_ssize_t>(size);
    }
    return ReadFile(buffer);
  }

  la_ssize_t ReadFile(const void** buffer) {
    if (rawEnded_) return 0;
    std::size_t count = 0;
    if (const int code = raw_->Read(input_.data(), input_.size(), count, rawEnded_); code != 0) {
      rawFailure_ = code;
      return -1;
    }
    *buffer = input_.data();
    return static_cast<la_ssize_t>(count);
  }

  // The failure code for what went wrong in reading a stream of the form.
  int Failure(struct archive* reading, FileForm form) {
    if (rawFailure_ != 0) return rawFailure_;
    if (memberFault_) return DecodingFailureCode(*memberFault_, FileForm::Zip);
    return DecodingFailureCode(FaultOfMessage(archive_error_string(reading)), form);
  }

  static Archive Open(FileForm form, Feed& feed) {
    Archive reading(archive_read_new());
    SupportForm(reading.get(), form);
    archive_read_open(reading.get(), &feed, nullptr, ReadFeed, nullptr);
    return reading;
  }

  void Decode() {
    Feed feed{this, head_};
    const int code = form_ == FileForm::Zip ? DecodeZip(feed) : DecodeStream(feed, form_);
    {
      const std::lock_guard lock(mutex_);
      if (!filling_.empty()) ready_.push_back(std::move(filling_));
      done_ = true;
      failure_ = code;
    }
    changed_.notify_all();
  }

  // The failure of a feed whose reading failed.
  int FeedFailure(FileForm form) const {
    if (rawFailure_ != 0) return rawFailure_;
    if (memberFault_) return DecodingFailureCode(*memberFault_, FileForm::Zip);
    return DecodingFailureCode(DecodingFault::Corrupt, form);
  }

  // 0 when the first decoded bytes of a stream are text, else the failure of
  // a stream that holds another compressed one.
  static int InnerFormFailure(std::string_view firstBytes) {
    const FileForm inner = FormOf(firstBytes);
    return inner == FileForm::Plain ? 0
                                    : DecodingFailureCode(DecodingFault::CompressedTwice, inner);
  }

  // The text of one compressed stream, which holds plain text.
  int DecodeStream(Feed& feed, FileForm form) {
    if (form == FileForm::Gzip) return DecodeGzip(feed);
    if (form == FileForm::Zstd) return DecodeZstd(feed);
    const Archive reading = Open(form, feed);
    struct archive_entry* entry = nullptr;
    if (archive_read_next_header(reading.get(), &entry) != ARCHIVE_OK) {
      // The library sees no stream in one that holds nothing: an empty text.
      const char* message = archive_error_string(reading.get());
      if (rawFailure_ == 0 && !memberFault_ && message != nullptr &&
          std::string_view(message) == "Unrecognized archive format") {
        return 0;
      }
      return Failure(reading.get(), form);
    }
    bool first = true;
    for (;;) {
      const void* block = nullptr;
      std::size_t size = 0;
      la_int64_t offset = 0;
      const int result = archive_read_data_block(reading.get(), &block, &size, &offset);
      if (result == ARCHIVE_EOF) return 0;
      if (result < ARCHIVE_WARN) return Failure(reading.get(), form);
      const std::string_view bytes(static_cast<const char*>(block), size);
      if (first && !bytes.empty()) {
        first = false;
        if (const int code = InnerFormFailure(bytes); code != 0) return code;
      }
      if (!Give(bytes)) return 0;
    }
  }

  struct InflateEnd {
    void operator()(z_stream* stream) const { inflateEnd(stream); }
  };

  // A gzip stream, by zlib, which checks every member against the CRC-32
  // and the size of its trailer (the library's own gzip reading does not):
  // a member or several one after another. Bytes after the last member that
  // begin no other are ignored, as gzip ignores them.
  int DecodeGzip(Feed& feed) {
    const int corrupt = DecodingFailureCode(DecodingFault::Corrupt, FileForm::Gzip);
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + kGzipWindowBits) != Z_OK) return corrupt;
    const std::unique_ptr<z_stream, InflateEnd> ending(&stream);
    if (inflated_.empty()) inflated_.resize(kChunkSize);
    bool inMember = true;
    bool first = true;
    for (;;) {
      if (stream.avail_in == 0) {
        const void* block = nullptr;
        const la_ssize_t size = Pull(feed, &block);
        if (size < 0) return FeedFailure(FileForm::Gzip);
        if (size == 0) {
          return inMember ? DecodingFailureCode(DecodingFault::Truncated, FileForm::Gzip) : 0;
        }
        // zlib only reads through next_in.
        stream.next_in = static_cast<Bytef*>(const_cast<void*>(block));
        stream.avail_in = static_cast<uInt>(size);
      }
      if (!inMember) {
        if (*stream.next_in != kGzipFirstByte) return 0;
        inflateReset(&stream);
        inMember = true;
      }
      stream.next_out = reinterpret_cast<Bytef*>(inflated_.data());
      stream.avail_out = static_cast<uInt>(inflated_.size());
      const int result = inflate(&stream, Z_NO_FLUSH);
      const std::string_view bytes(inflated_.data(), inflated_.size() - stream.avail_out);
      if (first && !bytes.empty()) {
        first = false;
        if (const int code = InnerFormFailure(bytes); code != 0) return code;
      }
      if (!bytes.empty() && !Give(bytes)) return 0;
      if (result == Z_STREAM_END) {
        inMember = false;
      } else if (result != Z_OK && result != Z_BUF_ERROR) {
        return corrupt;
      }
    }
  }

  struct ZstdFree {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
  };

  // A zstd stream, by the zstd library itself: the library's own reading
  // passes the text through buffers of its own, and a large file's whole
  // run waits on this one thread. Frames follow one another; the stream
  // must end at the end of one.
  int DecodeZstd(Feed& feed) {
    const int corrupt = DecodingFailureCode(DecodingFault::Corrupt, FileForm::Zstd);
    const std::unique_ptr<ZSTD_DCtx, ZstdFree> context(ZSTD_createDCtx());
    if (!context) return corrupt;
    if (inflated_.empty()) inflated_.resize(kChunkSize);
    ZSTD_inBuffer in{nullptr, 0, 0};
    // What the last call said is still to come of its frame: 0 at a frame's
    // end.
    std::size_t toCome = 0;
    bool first = true;
    for (;;) {
      if (in.pos == in.size) {
        const void* block = nullptr;
        const la_ssize_t size = Pull(feed, &block);
        if (size < 0) return FeedFailure(FileForm::Zstd);
        if (size == 0) {
          return toCome != 0 ? DecodingFailureCode(DecodingFault::Truncated, FileForm::Zstd) : 0;
        }
        in = {block, static_cast<std::size_t>(size), 0};
      }
      ZSTD_outBuffer out{inflated_.data(), inflated_.size(), 0};
      toCome = ZSTD_decompressStream(context.get(), &out, &in);
      if (ZSTD_isError(toCome) != 0) return corrupt;
      const std::string_view bytes(inflated_.data(), out.pos);
      if (first && !bytes.empty()) {
        first = false;
        if (const int code = InnerFormFailure(bytes); code != 0) return code;
      }
      if (!bytes.empty() && !Give(bytes)) return 0;
    }
  }

  // The text of the game members of a zip archive, one after another.
  int DecodeZip(Feed& feed) {
    const Archive reading = Open(FileForm::Zip, feed);
    struct archive_entry* entry = nullptr;
    bool anyMember = false;
    int result = ARCHIVE_OK;
    while ((result = archive_read_next_header(reading.get(), &entry)) == ARCHIVE_OK) {
      const char* name = archive_entry_pathname(entry);
      if (name == nullptr || !IsGameMemberName(name)) continue;
      if (archive_entry_is_encrypted(entry) != 0) {
        return DecodingFailureCode(DecodingFault::Encrypted, FileForm::Zip);
      }
      anyMember = true;
      if (const int code = DecodeMember(reading.get()); code != 0 || stopped_) return code;
    }
    if (result != ARCHIVE_EOF) return Failure(reading.get(), FileForm::Zip);
    if (!anyMember) return DecodingFailureCode(DecodingFault::NoGameMember, FileForm::Zip);
    return 0;
  }

  int DecodeMember(struct archive* reading) {
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    int result = archive_read_data_block(reading, &block, &size, &offset);
    if (result == ARCHIVE_EOF) return 0;
    if (result < ARCHIVE_WARN) return Failure(reading, FileForm::Zip);
    std::string_view bytes(static_cast<const char*>(block), size);
    const FileForm form = FormOf(bytes);
    if (form != FileForm::Plain) {
      if (!IsReadForm(form) || form == FileForm::Zip) {
        return DecodingFailureCode(DecodingFault::CompressedTwice, form);
      }
      Feed member{this, bytes, false, reading};
      return DecodeStream(member, form);
    }
    for (;;) {
      if (!Give(bytes)) return 0;
      result = archive_read_data_block(reading, &block, &size, &offset);
      if (result == ARCHIVE_EOF) return 0;
      if (result < ARCHIVE_WARN) return Failure(reading, FileForm::Zip);
      bytes = std::string_view(static_cast<const char*>(block), size);
    }
  }

  // Hands the bytes on in chunks, waiting while the reader is kChunksAhead
  // behind. False once the reader has stopped reading.
  bool Give(std::string_view bytes) {
    while (!bytes.empty()) {
      if (filling_.capacity() < kChunkSize) filling_.reserve(kChunkSize);
      const std::size_t part = std::min(bytes.size(), kChunkSize - filling_.size());
      filling_.insert(filling_.end(), bytes.begin(), bytes.begin() + static_cast<long>(part));
      bytes.remove_prefix(part);
      if (filling_.size() < kChunkSize) continue;
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return ready_.size() < kChunksAhead || stop_; });
      if (stop_) {
        stopped_ = true;
        return false;
      }
      ready_.push_back(std::move(filling_));
      filling_.clear();
      if (!spare_.empty()) {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
        filling_.clear();
      }
      changed_.notify_all();
    }
    return true;
  }

  const std::string head_;
  const std::unique_ptr<ByteSource> raw_;
  const FileForm form_;

  // The decoding thread's own.
  std::vector<char> input_;
  bool rawEnded_ = false;
  int rawFailure_ = 0;
  std::optional<DecodingFault> memberFault_;
  std::vector<char> filling_;
  // What zlib inflates a gzip stream into, and zstd a zstd stream.
  std::vector<char> inflated_;
  bool stopped_ = false;

  // Shared, under mutex_.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<char>> ready_;
  std::vector<std::vector<char>> spare_;
  bool done_ = false;
  bool stop_ = false;
  int failure_ = 0;

  // The reader's own.
  std::vector<char> current_;
  std::size_t taken_ = 0;

  std::thread thread_;
};

}  // namespace

bool IsGameMemberName(std::string_view name) {
  for (const std::string_view end : {".pgn", ".pgn.gz", ".pgn.bz2", ".pgn.xz", ".pgn.zst"}) {
    if (EndsWithNoCase(name, end)) return true;
  }
  return false;
}

std::unique_ptr<ByteSource> DecodedBytes(std::string head, std::unique_ptr<ByteSource> raw,
                                         FileForm form) {
  return std::make_unique<Decoded>(std::move(head), std::move(raw), form);
}

void ReadCompressedInput() { SetInputDecoder(DecodedBytes); }

}  // namespace zorvex::archive

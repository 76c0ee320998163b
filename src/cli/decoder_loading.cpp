/*
 * Installs a decoder callback that loads a shared module at its first call and hands each input to
 * the module's entry. The load is tried once per process; the entry it finds, or null, serves
 * every later call. With a null entry, each input gets a source that yields no bytes and reports a
 * failure code.
 */
#include "cli/decoder_loading.h"

#include <dlfcn.h>

#include <iostream>
#include <mutex>
#include <utility>

#include "cli/private_files.h"
#include "cli/program_name.h"

namespace zorvex::cli {

namespace {

// Bytes that end at once with a failure code.
class FailedBytes final : public ByteSource {
 public:
  explicit FailedBytes(int code) : code_(code) {}
  int Read(char*, std::size_t, std::size_t& count, bool& ended) override {
    count = 0;
    ended = true;
    return code_;
  }

 private:
  const int code_;
};

}  // namespace

void ReadCompressedInputOnDemand(std::string_view installedFolder) {
  // The folder is copied into the callback, which outlives the view passed in.
  SetInputDecoder([folder = std::string(installedFolder)](
                      std::string head, std::unique_ptr<ByteSource> raw,
                      FileForm form) -> std::unique_ptr<ByteSource> {
    static std::once_flag loading;
    static DecoderEntry* entry = nullptr;
    // Threads that arrive during the first load wait here, so each of them sees the final value of
    // entry.
    std::call_once(loading, [&folder] {
      const std::string module = PrivateFile(kDecoderModuleName, folder);
      // The module stays loaded until the program ends.
      void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle != nullptr) {
        entry = reinterpret_cast<DecoderEntry*>(dlsym(handle, kDecoderEntryName));
      }
      if (entry == nullptr) {
        // dlerror describes whichever step failed, dlopen or dlsym; the module's path stands in
        // when it has no text.
        const char* problem = dlerror();
        std::cerr << kProgramName << ": compressed files cannot be read: "
                  << (problem != nullptr ? problem : module.c_str()) << '\n';
      }
    });
    if (entry == nullptr) {
      return std::make_unique<FailedBytes>(DecodingFailureCode(DecodingFault::UnreadForm, form));
    }
    std::unique_ptr<ByteSource> decoded;
    // The entry moves from head and raw, so both are spent after this call.
    entry(&head, &raw, form, &decoded);
    return decoded;
  });
}

}  // namespace zorvex::cli

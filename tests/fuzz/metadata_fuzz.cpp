// Arbitrary bytes as the remote meta-data document: either a record or a
// MetaDataError, never a crash or a leak.
//   build/fuzz/tests/fuzz/metadata_fuzz -max_total_time=60 assets/remote
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "services/startup/all_game_meta_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const auto record =
        game::AllGameMetaData::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)record.MissingSection();
    (void)game::AllGameMetaData::Read(record.Write());
  } catch (const game::MetaDataError&) {
  }
  return 0;
}

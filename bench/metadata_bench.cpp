/*
 * Times two pieces of remote-data handling: reading the sample document and looking for a missing
 * section, and decoding one enciphered string. Each benchmark prepares its input once before the
 * timed loop, so file reading and encryption stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "services/common/encrypted_string_decoder.h"
#include "services/startup/all_game_meta_data.h"
#include "services/startup/meta_data_settings.h"

namespace {

std::string SampleDocument() {
  std::ifstream in(std::string(GAME_REMOTE_ROOT) + "/" + game::MetaDataSettings::FileKey() +
                   ".json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the hub does with a downloaded document before handing it out.
void BM_ReadAndCheckSampleDocument(benchmark::State& state) {
  const std::string text = SampleDocument();
  for (auto _ : state) {
    const auto record = game::AllGameMetaData::Read(text);
    benchmark::DoNotOptimize(record.MissingSection());
  }
  // Bytes are summed over all iterations to give a throughput: ten passes over 2,000 bytes count
  // as 20,000.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndCheckSampleDocument);

void BM_DecodeOneEncipheredValue(benchmark::State& state) {
  const std::string enciphered = game::EncryptedStringDecoder::Encrypt("http://127.0.0.1:8765/");
  for (auto _ : state) {
    benchmark::DoNotOptimize(game::EncryptedStringDecoder::Decode(enciphered));
  }
}
BENCHMARK(BM_DecodeOneEncipheredValue);

}  // namespace

BENCHMARK_MAIN();

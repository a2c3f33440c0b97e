// Every record codec on any bytes: decoding never fails on a short or long
// buffer, and encoding what was decoded gives back the record's bytes (those
// missing at the end as zeros), except where the league record mends a field.

#include "league/codecs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "lines/lines_file.h"

namespace {

using league::Bytes;
using league::ByteSpan;

// The first `length` bytes of the input, zeros where it is shorter.
Bytes Expected(ByteSpan bytes, std::size_t length) {
  Bytes expected(length, 0);
  std::copy_n(bytes.begin(), std::min(length, bytes.size()), expected.begin());
  return expected;
}

template <class Decode>
void RoundTrip(ByteSpan bytes, std::size_t length, Decode decode, const char* what) {
  const Bytes encoded = league::Encode(decode(bytes));
  fuzz::Require(encoded == Expected(bytes, length), what);
}

void LeagueRoundTrip(ByteSpan bytes) {
  const auto decoded = league::DecodeLeague(bytes);
  const Bytes expected = Expected(bytes, league::kLeagueRecordLength);
  const std::uint8_t lastTeamIndex = expected[25];
  const bool divisionsFit = expected[38] <= 4 && expected[135] <= 4;
  fuzz::Require(decoded.Ok() == (lastTeamIndex < league::kMaxTeams && divisionsFit),
                "league record: refused exactly for a team index or division count out of range");
  if (!decoded) return;
  fuzz::Require(decoded->TeamCount == lastTeamIndex + 1, "league record: TeamCount");
  Bytes mended = expected;
  for (const std::size_t at : {std::size_t{38}, std::size_t{135}}) {
    if (mended[at] == 0) mended[at] = 2;  // a DivisionCount of 0 reads as 2
  }
  fuzz::Require(league::Encode(*decoded) == mended, "league record round trip");
}

void LinesFileRoundTrip(ByteSpan bytes) {
  const auto decoded = lines::DecodeLinesFile(bytes);
  fuzz::Require(decoded.Ok() == (bytes.size() >= lines::kLinesFileLength),
                "lines file: refused exactly when shorter than one record");
  if (!decoded) return;
  fuzz::Require(lines::Encode(*decoded) == Expected(bytes, lines::kLinesFileLength),
                "lines file round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteSpan bytes(data, size);
  LeagueRoundTrip(bytes);
  RoundTrip(bytes, league::kTeamRecordLength, league::DecodeTeam, "team record round trip");
  RoundTrip(bytes, league::kPlayerRecordLength, league::DecodePlayer, "player record round trip");
  RoundTrip(bytes, league::kPoolEntryLength, league::DecodePoolEntry, "pool entry round trip");
  RoundTrip(bytes, league::kProspectListLength, league::DecodeProspects,
            "prospect list round trip");
  RoundTrip(bytes, league::kFarmTeamRecordLength, league::DecodeFarmTeam,
            "farm team record round trip");
  RoundTrip(bytes, league::kWaiverEntryLength, league::DecodeWaiver, "waiver entry round trip");
  RoundTrip(bytes, league::kPlayoffRecordLength, league::DecodePlayoff,
            "playoff record round trip");
  LinesFileRoundTrip(bytes);
  return 0;
}

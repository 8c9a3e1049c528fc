#include "link/protocol/Replies.h"

#include <algorithm>

namespace {

// Sizes of payloads that begin with an index.
constexpr std::size_t kPacketSize = 1 + 50;
constexpr std::size_t kLastPacketSize = 1 + 12;
constexpr std::size_t kNameSize = 1 + 14;

struct ReplyRule {
  CommandCode Request;
  CommandCode Reply;
  std::size_t LeastSize = 0;
  bool RepeatsIndex = false;  // its first byte is the request's
};

constexpr ReplyRule kRules[] = {
    {ccHandshake, ccHandshake},
    {ccIdentify, ccIdentify},
    {ccGetPresetNumber, ccGetPresetNumber, 1},
    {ccReadEeprom, ccReadEeprom},
    {ccStartUpload, ccStartUpload, kPresetNameReplies},
    {ccDownload, ccDownload, 1, true},
    {ccGetParameterPacket, ccParameterPacket, kPacketSize, true},
    {ccGetStoredPresetPacket, ccGetStoredPresetPacket, kPacketSize, true},
    {ccGetPresetName, ccGetPresetName, kNameSize, true},
    {ccGetLockStatus, ccGetLockStatus, 6},
    {ccPassSubmit, ccPassSubmit, 2, true},
    {ccGetLevels, ccGetLevels},
    {ccGetIpAddress, ccGetIpAddress, 4},
};

std::size_t LeastSize(const ReplyRule& rule, const ByteVector& asked) {
  if (asked.empty()) return rule.LeastSize;
  if (rule.Request == ccReadEeprom) return asked.back();
  if (rule.LeastSize == kPacketSize && asked.front() == kParameterPacketReplies - 1) return kLastPacketSize;
  return rule.LeastSize;
}

}  // namespace

bool Answers(const LCmd& request, const LCmd& reply) {
  const ReplyRule* rule = std::ranges::find(kRules, request.GetCode(), &ReplyRule::Request);
  if (rule == std::end(kRules)) return reply.GetCode() == ccAck;
  const ByteVector& asked = request.GetPayload();
  const ByteVector& given = reply.GetPayload();
  if (reply.GetCode() != rule->Reply || given.size() < LeastSize(*rule, asked)) return false;
  return !rule->RepeatsIndex || (!asked.empty() && asked.front() == given.front());
}

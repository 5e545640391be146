/*
 * Makes the descriptions of a message set from their tags, writes them in list order, and names
 * the sets that a list must have.
 */
#include <zvofx/msgsets/signon/message_set_list.h>

#include <zvofx/framework/define.h>

#include <memory>

ZV_DEFINE(MessageSetProfile);
ZV_DEFINE(MessageSetList);

ZVParseStatus ZVMessageSetProfile::NewMsgSetVersion(ZVTagID tag, std::uint16_t index) {
  const zvofx::Creator create = kSchema.CreatorFor(tag);
  if (!create) return ZVPS_NOTHANDLED;
  // Owned here until the list has taken it, so a failed Put deletes the description instead of
  // leaking it.
  std::unique_ptr<ZVDataObj> description(create());
  if (!description || !m_MessageSetVersion.Put(*this, index, description.get())) return ZVPS_NOOBJECT;
  static_cast<void>(description.release());
  return ZVPS_OK;
}

ZVBuildStatus ZVMessageSetProfile::Build(ZVBuilder* builder) const {
  return builder ? zvofx::BuildItems(*this, m_MessageSetVersion, ZVTAG_NONE, *builder) : ZVBS_NULLOBJECT;
}

ZVFlag ZVMessageSetList::GetArrayOfRequiredTags(ZVArrayOfTags& tags) const {
  static constexpr ZVTagEntry kRequired[] = {{ZVTAG_SIGNONMSGSET, 0xFFFF}, {ZVTAG_PROFMSGSET, 0xFFFF}};
  tags = {kRequired, std::size(kRequired)};
  return 1;
}

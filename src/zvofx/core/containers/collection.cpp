#include <zvofx/core/containers/collection.h>

#include <zvofx/core/runtime/fire_alarm.h>

ZVCollectionItem* ZVCollectionItem::Factory() const { return zvofx::New<ZVCollectionItem>(); }

ZVCollection::~ZVCollection() {
  while (m_first) Remove(m_first);
}

ZVCollection& ZVCollection::operator+=(const ZVCollectionItem& item) {
  ZVCollectionItem* copy = m_count < UINT16_MAX ? item.Factory() : nullptr;
  if (!copy) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return *this;
  }
  *copy = item;
  copy->Next(m_first);
  copy->Previous(nullptr);
  if (m_first) m_first->Previous(copy);
  m_first = copy;
  ++m_count;
  return *this;
}

ZVCollection& ZVCollection::operator-=(const ZVCollectionItem& item) {
  ZVCollectionItem* stored = m_first;
  while (stored && !(item == *stored)) stored = stored->Next();
  if (stored) Remove(stored);
  return *this;
}

ZVCollectionItem& ZVCollection::operator[](std::uint16_t position) const {
  if (position >= m_count) return m_noItem;
  ZVCollectionItem* item = m_first;
  for (; position > 0; --position) item = item->Next();
  return *item;
}

void ZVCollection::Remove(ZVCollectionItem* item) {
  if (item == m_first) {
    m_first = item->Next();
  } else {
    item->Previous()->Next(item->Next());
  }
  if (item->Next()) item->Next()->Previous(item->Previous());
  delete item;
  --m_count;
}

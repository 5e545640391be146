/*
 * Turns the library's class list into a table of names and creating functions, and walks the
 * schema rows of those classes for tests that cover every child. The table is made by including
 * classes.inc with macros that emit one entry for each class and none for a base class.
 */
#include <support/classes.h>

#include <gtest/gtest.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/zvofx.h>

#include <memory>
#include <string>

namespace zvofx::test {

std::span<const FactoryClass> FactoryClasses() {
  // Static storage keeps the returned span valid after the call.
  static constexpr FactoryClass kClasses[] = {
#define ZV_BASE_CLASS(Name)
#define ZV_CLASS(Name) \
  {#Name, [](std::uint16_t version) -> ZVDataObj* { return ZVDataObj::GetFactory()->New##Name(version); }},
#define ZV_BODY(Name, TAG) ZV_CLASS(Name)
#include <zvofx/framework/classes.inc>
#undef ZV_BODY
#undef ZV_CLASS
#undef ZV_BASE_CLASS
  };
  return kClasses;
}

int ForEachChildRow(const RowVisitor& visit) {
  int visits = 0;
  for (const FactoryClass& of : FactoryClasses()) {
    for (const std::uint16_t version : {std::uint16_t{1}, std::uint16_t{2}}) {
      // Schema and valid tags are asked of a live object, since both may depend on the version.
      const std::unique_ptr<ZVDataObj> probe(of.create(version));
      const Table& table = probe->GetSchema().table;
      if (table.options & option::Holder) continue;
      for (const Row& row : table.rows) {
        // Only rows that can create a child are visited, whether single or in a list.
        if (!row.create || (row.kind != Field::Kind::kChild && row.kind != Field::Kind::kChildList)) continue;
        if (!probe->IsValidTag(row.tag)) continue;
        SCOPED_TRACE(std::string(of.name) + " " + std::string(TagName(row.tag)) + " v" + std::to_string(version));
        visit(of, version, table, row);
        // The count lets a caller notice a walk that visited nothing.
        ++visits;
      }
    }
  }
  return visits;
}

}  // namespace zvofx::test

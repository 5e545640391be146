// Four times as much hostile text may take four times as long. A quadratic search would show as 16.

#include <support/hostile_texts.h>
#include <zvofx/core/containers/buffer.h>

#include "ratios.h"

void RegisterHostileTexts() {
  for (const zvofx::test::HostileText& kind : zvofx::test::HostileTexts()) {
    const std::string name = std::string("hostile/") + kind.name;
    for (const std::size_t megabytes : {1U, 4U}) {
      const std::shared_ptr<ZVBuffer> text = kind.OfSize(megabytes * 1'000'000);
      Measure(name + '/' + std::to_string(megabytes), [&kind, text] { kind.Parse(*text); });
    }
    Compare(name + ": time for 4 MB / for 1 MB", name + "/4", name + "/1");
  }
}

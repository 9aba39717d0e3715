/*
 * Turns the plain consent text into tagged text plus click regions. Registering a word, setting
 * the text and removing the listeners all end in Rebuild, which works everything out again from
 * the stored plain text and entries, so words and text may arrive in either order.
 */
#include "ui/privacy_hyper_text.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>

#include "engine/graphics/utf8.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_links.h"

namespace pellmire {

namespace {

std::string ColorTag(engine::Color color) {
  // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 128, written as 80. The clamp
  // keeps each channel to two hex digits, so the tag always fits the buffer.
  const auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  char tag[24];
  std::snprintf(tag, sizeof tag, "<color=#%02X%02X%02X>", channel(color.r), channel(color.g),
                channel(color.b));
  return tag;
}

int CodePointsIn(std::string_view text) { return static_cast<int>(engine::DecodeUtf8(text).size()); }

}  // namespace

void PrivacyHyperText::OnClick(const std::string& clickStr,
                               std::function<void(const std::string&)> onClick) {
  OnClick(clickStr, text != nullptr ? text->color : engine::Color{1, 1, 1, 1}, std::move(onClick));
}

void PrivacyHyperText::OnClick(const std::string& clickStr, engine::Color color,
                               std::function<void(const std::string&)> onClick) {
  if (clickStr.empty() || !onClick) return;
  entries.push_back({clickStr, color, std::move(onClick)});
  Rebuild();
}

void PrivacyHyperText::SetText(const std::string& plain) {
  plain_ = plain;
  Rebuild();
}

void PrivacyHyperText::RemoveListeners() {
  entries.clear();
  Rebuild();
}

void PrivacyHyperText::Rebuild() {
  if (text == nullptr) return;
  if (links != nullptr) links->Clear();
  struct Found {
    std::size_t at;
    const Entry* entry;
  };
  std::vector<Found> found;
  for (const Entry& entry : entries) {
    const std::size_t at = plain_.find(entry.ClickStr);
    // A word the text lacks has no region (its index would be before the text).
    if (at == std::string::npos) {
      spdlog::debug("the consent text has no \"{}\" to link", entry.ClickStr);
      continue;
    }
    // Ranges are half open, so touching words both stay: one at 3 with 2 bytes ends at 5, and
    // another may start there. On a real overlap the entry registered first wins.
    const bool overlaps = std::any_of(found.begin(), found.end(), [&](const Found& f) {
      return at < f.at + f.entry->ClickStr.size() && f.at < at + entry.ClickStr.size();
    });
    if (!overlaps) found.push_back({at, &entry});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
  std::string shown;
  std::size_t from = 0;
  for (const Found& f : found) {
    shown += plain_.substr(from, f.at - from);
    shown += ColorTag(f.entry->Color) + f.entry->ClickStr + "</color>";
    from = f.at + f.entry->ClickStr.size();
    if (links != nullptr) {
      // Regions are counted in code points of the plain text, without the colour tags, while find
      // works in bytes. The action and word are copied, so the region does not depend on the
      // entries vector.
      links->Add({CodePointsIn(std::string_view(plain_).substr(0, f.at)),
                  CodePointsIn(f.entry->ClickStr),
                  [callback = f.entry->Callback, word = f.entry->ClickStr] { callback(word); }});
    }
  }
  shown += plain_.substr(std::min(from, plain_.size()));
  text->text = shown;
}

}  // namespace pellmire

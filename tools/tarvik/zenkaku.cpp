/*
 * Finds the last 投稿日 bytes with rfind; npos becomes -1.
 */
#include "tools/tarvik/zenkaku.h"

std::int32_t Zenkaku::findLastPostDate(const std::string& text) const {
    const std::size_t at = text.rfind(postDateMark);
    return at == std::string::npos ? -1 : static_cast<std::int32_t>(at);
}

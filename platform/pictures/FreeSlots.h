#pragma once
// The free slots of a metafile's object table. GDI gives each new object the
// lowest free slot; this finds it in three steps instead of a scan: one bit
// per slot, one per 64 slots that has a free one, one per 4096.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

class FreeSlots {
public:
    static constexpr size_t kSlots = 65536;

    // Slots 0 to `count` - 1 free, the rest never handed out.
    explicit FreeSlots(size_t count)
    {
        count = count < kSlots ? count : kSlots;
        for (size_t word = 0; word < count / 64; ++word)
            words_[word] = ~std::uint64_t(0);
        if (count % 64 != 0)
            words_[count / 64] = bit(count % 64) - 1;
        for (size_t word = 0; word < words_.size(); ++word)
            if (words_[word] != 0)
                groups_[word / 64] |= bit(word % 64);
        for (size_t group = 0; group < groups_.size(); ++group)
            if (groups_[group] != 0)
                top_ |= bit(group);
    }

    std::optional<size_t> lowest() const
    {
        if (top_ == 0)
            return std::nullopt;
        const size_t group = size_t(std::countr_zero(top_));
        const size_t word = group * 64 + size_t(std::countr_zero(groups_[group]));
        return word * 64 + size_t(std::countr_zero(words_[word]));
    }

    void take(size_t slot)
    {
        const size_t word = slot / 64, group = word / 64;
        words_[word] &= ~bit(slot % 64);
        if (words_[word] == 0)
            groups_[group] &= ~bit(word % 64);
        if (groups_[group] == 0)
            top_ &= ~bit(group);
    }

    void release(size_t slot)
    {
        const size_t word = slot / 64, group = word / 64;
        words_[word] |= bit(slot % 64);
        groups_[group] |= bit(word % 64);
        top_ |= bit(group);
    }

private:
    static constexpr std::uint64_t bit(size_t n) { return std::uint64_t(1) << n; }

    std::array<std::uint64_t, kSlots / 64> words_{};
    std::array<std::uint64_t, kSlots / 4096> groups_{};
    std::uint64_t top_ = 0;
};

} // namespace platform

#include "render/ZeroPages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace pt {
namespace {

// A mapping of fresh pages, each written (so resident) with zeros or with one non-zero
// byte somewhere in it.
class Pages {
public:
    explicit Pages(std::size_t count) : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))), count_(count) {
        void* p = mmap(nullptr, size_ * count_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = p == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(p);
    }
    ~Pages() {
        if (data_ != nullptr) munmap(data_, size_ * count_);
    }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    std::uint8_t* data() const { return data_; }
    std::size_t pageSize() const { return size_; }
    std::vector<bool> Resident() const {
        std::vector<unsigned char> in(count_);
        mincore(data_, size_ * count_, in.data());
        std::vector<bool> resident;
        for (unsigned char c : in) resident.push_back((c & 1) != 0);
        return resident;
    }

private:
    std::size_t size_, count_;
    std::uint8_t* data_ = nullptr;
};

TEST(ZeroPagesTest, GivesBackOnlyWholeZeroPagesInsideTheBlockAndKeepsEveryByte) {
    struct Mark {
        std::size_t page;
        bool atEnd;  // the page's last byte set, else its first
    };
    struct Case {
        const char* what;
        std::vector<Mark> marks;     // bytes set in pages otherwise zero
        std::size_t from, to;        // the block, from the mapping's start, in quarter pages
        std::vector<bool> resident;  // after: which of the 6 pages stay
    };
    const std::vector<Case> cases = {
        {"all zero, whole pages", {}, 0, 24, {false, false, false, false, false, false}},
        {"a byte at a page's start and another's end", {{1, false}, {4, true}}, 0, 24, {false, true, false, false, true, false}},
        {"a run of zero pages between two written", {{0, true}, {5, false}}, 0, 24, {true, false, false, false, false, true}},
        // Pages the block only partly covers belong to its neighbours: they stay.
        {"block starting and ending mid-page", {}, 1, 22, {true, false, false, false, false, true}},
        {"block inside one page", {}, 1, 3, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pages pages(6);
        ASSERT_NE(pages.data(), nullptr);
        const std::size_t size = pages.pageSize();
        std::memset(pages.data(), 0, 6 * size);  // every page resident
        for (const Mark& m : c.marks) pages.data()[m.page * size + (m.atEnd ? size - 1 : 0)] = 0x5A;
        const std::vector<std::uint8_t> before(pages.data(), pages.data() + 6 * size);
        const std::size_t quarter = size / 4;
        const std::size_t released = ReleaseZeroPages(pages.data() + c.from * quarter, (c.to - c.from) * quarter);
        std::size_t expected = 0;
        for (bool kept : c.resident) expected += kept ? 0 : size;
        EXPECT_EQ(released, expected);
        EXPECT_EQ(pages.Resident(), c.resident);
        EXPECT_EQ(std::vector<std::uint8_t>(pages.data(), pages.data() + 6 * size), before);
    }
}

}  // namespace
}  // namespace pt

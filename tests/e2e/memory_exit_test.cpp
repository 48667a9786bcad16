// The exit when far memory runs out, with a document only partly read (the
// Korean FAQ on a small far heap): declining to write over the file keeps
// the work in a rescue file, and the exit says where.
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "e2e/korean_faq.h"
#include "e2e/scenario.h"

namespace bom::test {
namespace {

constexpr std::size_t SMALL_HEAP = 1024u << 10;

// Takes far heap until about `left` bytes are free.
void use_memory_until(FarHeap& heap, std::size_t left) {
  while (heap.free_bytes() > left + 64) {
    const std::size_t take = std::min<std::size_t>(heap.largest_free_block(), heap.free_bytes() - left - 32);
    if (take < 16 || heap.allocate(take - 16) == nullptr) break;
  }
}

TEST(MemoryExitScenario, DecliningToWriteOverAPartlyReadFileKeepsTheWorkInARescueFile) {
  const std::string faq = korean_faq();
  ASSERT_FALSE(faq.empty()) << "the Debian package debian-faq-ko is not installed";
  EditorRun run;
  run.set_heap_bytes(SMALL_HEAP);
  run.docs().write("faq.txt", faq);
  run.key(KW_ESC);  // "작업영역이 부족합니다."
  run.key(KW_ESC);  // the count of characters read as stand-ins
  type_latin(run, "EDITED ");
  run.at_wait([&] {
    // (In the child of the death test: a failure here ends it otherwise than the exit.)
    if (!run.editor()->text.doc_files.partial) {
      std::cerr << "the file was read whole: no partly read document";
      std::exit(2);
    }
    use_memory_until(run.editor()->pc.far_heap(), 300);
    return true;
  });
  run.key(KW_ENTER);  // a new line: no memory for it
  run.key(KW_ENTER);  // the warning
  run.key(KW_ENTER);  // the exit's notice
  run.key(KW_ENTER);  // save this area: yes, preselected
  run.key(KW_ENTER);  // write over the partly read file: no, preselected
  EXPECT_EXIT(
      {
        // What the exit prints, for the test to read.
        if (!std::freopen((run.docs() / "said.txt").c_str(), "w", stdout)) std::exit(3);
        run.run({"faq.txt"});
        std::cerr << "not ended by the exit";
        std::exit(1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(run.docs().read("faq.txt"), faq) << "the file was written over";
  ASSERT_TRUE(run.docs().exists("faq.txt.rescue"));
  const std::string rescued = run.docs().read("faq.txt.rescue");
  // The line typed, whole, and the rest of what was read.
  EXPECT_EQ(rescued.rfind("EDITED\n", 0), 0u) << rescued.substr(0, 80);
  EXPECT_EQ(rescued.find('\0'), std::string::npos);
  const std::string said = run.docs().read("said.txt");
  EXPECT_NE(said.find("Unsaved work was kept in " + run.docs() / "faq.txt.rescue\n"), std::string::npos) << said;
}

}  // namespace
}  // namespace bom::test

/*
 * Feeds small YAML texts and hand-written baked folders to the content code and checks the
 * objects, values and errors that come out. The first tests go through `define`, which stores
 * templates, and `make`, which builds an object from text that may extend them. The last two write
 * a manifest beside the files it lists, point `Content` at that folder with `set_folder`, and only
 * then ask for files or documents, so the order of writing and setting matters.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/pack.h"
#include "engine/probe.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using Documents = EngineTest;

// With height 3 the sum is 3 * 2 + round(0.6) = 6 + 1, hence the y of 7. `each` repeats the entry
// with `index` counting from 0, so post_1 gets the second item, wild. The `~` takes bird out of
// the inherited children, which leaves flag alone, now with a tag.
TEST_F(Documents, TemplatesExtendWithParametersRepeatsAndPaths) {
    define("templates", R"(
post:
  params: {height: 1, mood: calm}
  Probe: {mood: $mood}
  children:
    top: {position: [0, "${height * 2 + round(0.3 * 2)}", 0], children: {flag: {}, bird: {}}}
tall_post: {extends: post, with: {height: 3}, children: {top/bird: ~, top/flag: {tag: red}}}
)");
    const auto fence = make(R"(
children:
  post_${index}: {each: [calm, wild], extends: tall_post, with: {mood: $item}})");
    ASSERT_EQ(fence->child_count(), 2);
    const auto top = fence->find_child("post_1/top");
    EXPECT_EQ(top->parent()->get<Probe>()->mood, Probe::Mood::wild);
    EXPECT_EQ(top->position().y, 7.f);
    ASSERT_EQ(top->child_count(), 1);
    EXPECT_EQ(top->child(0)->tag(), "red");
}

// float() lets a share be halved in the text and still give the very number that the game halves: without it,
// this one would come out a bit apart once written with nine digits and read back.
TEST_F(Documents, ArithmeticRoundsFloorsRaisesAndKeepsTheGamesPrecision) {
    // The first case is 3 + 3 - 1: a half rounds up to 3, where rounding to even would give 4, and
    // floor(-0.5) is -1, where cutting off the fraction would give 0. The second is 2^(6 - 1) * 3
    // = 96.
    const std::pair<const char*, float> cases[] = {
        {"${round(2.5) + floor(7 / 2) + floor(-0.5)}", 5.f},
        {"${pow(2, 6 - floor(30 / 28)) * 3}", 96.f},
        {"${float(0.720646472) / pow(2, 6)}", 0.720646472f / 64.f},
    };
    for (const auto& [expression, expected] : cases) {
        // The expression goes in as an argument, so fmt leaves its braces alone.
        EXPECT_EQ(make(fmt::format("position: [0, \"{}\", 0]", expression))->position().y, expected) << expression;
    }
    // An argument short, a parenthesis left open, and a call without parentheses.
    for (const char* wrong : {"${pow(2)}", "${pow(2, 3}", "${floor 2}"}) {
        EXPECT_THROW(make(fmt::format("position: [0, \"{}\", 0]", wrong)), ContentError) << wrong;
    }
}

TEST_F(Documents, AMistakeNamesItsFileLineAndRemedy) {
    // An exception here would fail the test, so the cycle of _hen and _egg has to pass unreported
    // until something extends one of them.
    define("templates", "{_hen: {extends: _egg}, _egg: {extends: _hen}, _post: {params: {height: 1}}}");
    const std::pair<const char*, const char*> cases[] = {
        {"\nProbbe: {}", "test:2: Probbe: unknown component; did you mean 'Probe'?"},
        {"Probe:\n  moood: calm", "test:2: moood: unknown field of Probe; did you mean 'mood'?"},
        {"Probe:\n  mood: furious", "test:2: mood: unknown enum member 'furious'; use one of: calm wild"},
        {"Probe:\n  partner: nobody", "test:2: partner: no object 'nobody' is in reach; add it"},
        {"Probe: {partner: empty}\nchildren: {empty: {}}", "test:1: partner: 'empty' has no Probe; add one"},
        {"Probe:\n  links: [{number: 1.5}]", "test:2: number: write a whole number"},
        {"\npositon: 1", "test:2: positon: unknown key of an object; did you mean 'position'?"},
        {"extends: _hen", "test:1: a cycle of templates:  -> _hen -> _egg -> _hen; take out one"},
        {"extends: _post\nwith: {hight: 2}", "test:2: nothing that is extended here has a parameter 'hight'"},
        {"tag: a\ntag: b", "test:2: 'tag' is written twice"},
    };
    for (const auto& [yaml, message] : cases) {
        try {
            make(yaml);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << yaml;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(message)) << error.what();
        }
    }
}

TEST_F(Documents, ADamagedOrMissingBakedFileIsAnError) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path();
    std::ofstream(path / "changed.txt") << "hellO";
    // Both entries carry the checksum of "hello" and the size 5. The changed file has that size
    // too, so only its checksum gives it away; gone.txt is listed but never written.
    std::ofstream(path / manifest_file) << fmt::format("{0:x} 5 changed.txt\n{0:x} 5 gone.txt\nend\n",
                                                       checksum("hello"));
    Content::set_folder(path);
    EXPECT_THROW(Content::file("changed.txt"), ContentError);
    EXPECT_THROW(Content::file("gone.txt"), ContentError);
    // A name that the manifest does not list gives an empty result, not an error.
    EXPECT_FALSE(Content::file("../never_baked.txt"));
}

/// The pack is read again for each document asked for, so a pack changed since it was checked is found out then.
TEST_F(Documents, ComeFromThePackAsAskedForAndAddedOnesGoFirst) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.path();
    const auto scalar = [](std::string text) { return Value{.kind = Value::Kind::scalar, .text = std::move(text)}; };
    // "textsx" begins with "texts", so a lookup by bare prefix would wrongly count c among the
    // texts.
    const std::string pack = write_pack({{"texts/a", scalar("one").encode()},
                                         {"texts/b", scalar("two").encode()},
                                         {"textsx/c", scalar("three").encode()}});
    const auto write = [&](const std::string& bytes) { std::ofstream(path / document_pack_file) << bytes; };
    write(pack);
    std::ofstream(path / manifest_file) << fmt::format("{:x} {} {}\nend\n", checksum(pack), pack.size(),
                                                       document_pack_file);
    Content::set_folder(path);

    EXPECT_EQ(Content::document("texts", "b")->text, "two");
    EXPECT_FALSE(Content::document("texts", "c"));
    // One name that the pack has and one that it lacks: the added "a" hides the packed one and is
    // listed once, and "0" sorts in before it.
    Content::add_document("texts", "a", scalar("added"));
    Content::add_document("texts", "0", scalar("new"));
    EXPECT_EQ(Content::document("texts", "a")->text, "added");
    EXPECT_EQ(Content::document_names("texts"), (std::vector<std::string>{"0", "a", "b"}));

    std::string changed = pack;
    // The new text is as long as the old, so sizes and offsets still fit and only the content
    // differs. "b" was read with success above; an answer remembered from then would hide the
    // change.
    changed.replace(changed.find("two"), 3, "TWO");
    write(changed);
    EXPECT_THROW(Content::document("texts", "b"), ContentError);
    write(pack.substr(0, pack.size() / 2));
    EXPECT_THROW(Content::document("textsx", "c"), ContentError);
}

}  // namespace
}  // namespace engine

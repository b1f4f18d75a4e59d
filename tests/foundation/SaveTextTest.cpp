/*
 * Compares the save reader, readSaveText, with TinyXML, which writes the saves: whatever
 * readSaveText takes must mean the same to both. The shared check is fault(), which reads a text
 * with each of them, writes both trees out and compares the bytes. It gets its texts from tables
 * of hand-made cases, from documents built at random and from mutated saves. Since fault() finds
 * nothing wrong with a refused text, each test also checks in some way that texts are taken at
 * all.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "XmlDepth.h"
#include "engine/Engine.h"
#include "foundation/DataMgr.h"
#include "foundation/SaveText.h"
#include "support/Sandbox.h"

namespace {

/// What the save's writer writes of a document.
std::string written(const TiXmlDocument& document) {
    char* bytes = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&bytes, &size);
    document.SaveFile(stream);
    // The stream brings bytes and size up to date only on a flush or a close, so the close has to
    // come before the copy.
    std::fclose(stream);
    std::string text(bytes, size);
    // open_memstream allocates the buffer with malloc and leaves it to the caller to free.
    std::free(bytes);
    return text;
}

/// What the writer's own reader makes of a text, as the writer writes it; empty when it finds an error. It is safe on
/// the texts that the save's reader takes, which lie no deeper than its limit.
std::string writersReading(const std::string& text) {
    TiXmlDocument document;
    parsePadded(document, text);
    // An error gives an empty string, which differs from the written form of any document with
    // content, so fault() reports a text that only readSaveText takes.
    return document.Error() ? std::string() : written(document);
}

/// Checks what the reader makes of one text; empty when all holds. Whatever it takes lies no deeper than the limit,
/// means to the writer's own reader what it means to it, and is taken again once written.
std::string fault(const std::string& text, int limit) {
    // A refused text passes here. Whether a text ought to be taken is for the caller to check.
    const auto document = readSaveText(text, limit);
    if (!document) return {};
    // The depth is checked before the text goes to TinyXML, whose parser calls itself for each
    // level of nesting. A document that carries an error gets the same message.
    if (document->Error() || elementDepth(*document) > limit) return "taken deeper than the limit";
    const std::string ours = written(*document);
    const std::string theirs = writersReading(text);
    if (ours != theirs) return "read otherwise by the writer's own reader:\n" + theirs + "\nnot\n" + ours;
    // Runs of spaces do not come back from a text that has them: its own reader condenses them too.
    const auto again = readSaveText(ours, limit);
    // For example, "y  &#x20; z" is held with three spaces, since the reference adds one of its
    // own between two condensed runs. It is written with three plain spaces and then read back
    // with one. The second reading is therefore compared with TinyXML's reading of the same bytes,
    // not with the bytes themselves.
    if (!again || written(*again) != writersReading(ours)) return "not read back once written:\n" + ours;
    return {};
}

/// A real save, as a first launch writes it.
std::string firstSave() {
    Sandbox home;
    // The directory has to be set before init(), which writes the save that is read back below.
    engine::files().setWritableDirectory(home.path());
    // A fatal ASSERT returns without a value, so it cannot stand in a function that returns a
    // string.
    EXPECT_TRUE(CDataMgr::instance().init());
    return home.read("gamedata.xml");
}

/// Every escape and quoting that the writer has, as it writes them.
std::string awkwardSave() {
    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement root("GameData");
    TiXmlElement quoted("Held");
    // TinyXML puts a value that holds a double quote between single quotes, and other values
    // between double quotes, so the two attributes cover both forms. The control characters are
    // written as hexadecimal references.
    quoted.SetAttribute("double", "say \"a\" & <b>\x01\n");
    quoted.SetAttribute("single", "it's\t\xE6\xB8\x94");
    // InsertEndChild puts in a copy. Each element has to be complete before it goes into its
    // parent, since a later change to it would not reach the document.
    root.InsertEndChild(quoted);
    TiXmlElement text("PlayPhone");
    // TiXmlText takes its argument as plain characters, so the reference here is six characters
    // and not an A. TinyXML writes such a hexadecimal reference unchanged, and it is read back as
    // A. The two spaces before it are condensed on reading, and the last character takes four
    // bytes in UTF-8.
    text.InsertEndChild(TiXmlText("a  &#x41; <b> 'c' \"d\" \x02\x7F \xF0\x9F\x90\x9F"));
    root.InsertEndChild(text);
    root.InsertEndChild(TiXmlElement("Empty"));
    document.InsertEndChild(root);
    return written(document);
}

// The shapes that matter, each after the declaration: those a reader may end otherwise than it seems, and those that
// the writers write.
const std::pair<std::string_view, bool> kBodies[] = {
    {"<a>&#x</a>x;", false},
    {"<a>&#x</a>x;<a>&#x</a>x;</a></a>", false},
    {"<a b=\"&#x\"></a>x;\"></a>", false},
    {"<a b='&#x'></a>x;'></a>", false},
    {"<a>&#x;</a>", false},
    {"<a>&#;</a>", false},
    {"<a>&#x0;</a>", false},
    {"<a>&#xD800;</a>", false},
    {"<a>&#x110000;</a>", false},
    {"<a>&#x000000041;</a>", false},
    {"<a>&#X41;</a>", false},
    {"<a>&#x4G;</a>", false},
    {"<a>&#x00000041;&#000000065;</a>", true},
    {"<a>&#x10FFFF;</a>", true},
    {"<a>&nbsp;</a>", false},
    {"<a>a & b</a>", false},
    {"<a>a > b</a>", false},
    {"<a b=\"<\"/>", false},
    {"<a b=\"1\" b=\"2\"/>", false},
    {"<a b=1/>", false},
    {"<a b=\"1\"c=\"2\"/>", false},
    {"<='<a>", false},
    {"<a><?xml version=\"></a>\"?></a>", false},
    {"<a><!-- x --></a>", false},
    {"<a><![CDATA[x]]></a>", false},
    {"<a></a/>", false},
    {"<a></b>", false},
    {"<a></a >", false},
    {"<a>", false},
    {"<a/><a/>", false},
    {"<a/>x", false},
    {"<a>\x01</a>", false},
    {"<a>\xC3</a>", false},
    {"<a>&#x41;&#65;&amp;&lt;&gt;&quot;&apos;</a>", true},
    {"<a>  x \n y  &#x20; z &#x0A;</a>", true},
    {"<a>&#x20;</a>", true},
    {"<a b=\"x 'y'  &#10;\" c='\"' />", true},
    {"<a><b>t</b>mixed<c/></a>", true},
};

// Whole texts, each with whether readSaveText takes it. The declaration has to stand at the very
// start and give a version; the encoding may be left out, or be UTF-8 in capitals or small
// letters. &#xE9; appears because TinyXML decodes it by the encoding: two bytes in UTF-8, a single
// one otherwise.
const std::pair<std::string_view, bool> kDeclarations[] = {
    {" <?xml version=\"1.0\"?><a/>", false},
    {"<?xml encoding=\"UTF-8\"?><a/>", false},
    {"<?xml version=\"1.0\" other=\"1\"?><a/>", false},
    {"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<a>\n    <b />\n</a>\n", true},
    {"<?xml version='1.0' encoding='UTF-8'?>\n<a><b locked=\"1\" /></a>", true},
    {"<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", true},
    {"<?xml version=\"1.0\"?><a>&#xE9;</a>", true},
    {"<?xml version=\"1.0\" encoding=\"latin1\"?><a>&#xE9;</a>", false},
    {"<?xml version=\"1.0\" encoding=\"UT\"F-8\"?><a/>", false},
    {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><a/>", true},
    {"<a>&#xE9;</a>", false},
};

// Goes in front of each entry of kBodies, so that the verdict there turns on the body alone.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

TEST(SaveText, TakesTheWritersLanguageAsItsOwnReaderDoesAndNothingElse) {
    std::vector<std::pair<std::string, bool>> texts(std::begin(kDeclarations), std::end(kDeclarations));
    for (const auto& [body, taken] : kBodies) texts.emplace_back(std::string(kDeclaration) + std::string(body), taken);
    for (const auto& [text, taken] : texts) {
        // The first check settles whether the text is taken, the second whether a taken text is
        // understood as TinyXML understands it. Neither covers for the other.
        EXPECT_EQ(readSaveText(text) != nullptr, taken) << text;
        EXPECT_EQ(fault(text, engine::kMaxParsedDepth), "") << text;
    }
    std::string atLimit;
    // Each round wraps the text once more, so it ends up exactly kMaxParsedDepth elements deep:
    // three rounds would give <a><a><a></a></a></a>.
    for (int i = 0; i < engine::kMaxParsedDepth; ++i) atLimit = "<a>" + atLimit + "</a>";
    const std::string saved = std::string(kDeclaration);
    EXPECT_NE(readSaveText(saved + atLimit), nullptr);
    EXPECT_EQ(readSaveText(saved + "<a>" + atLimit + "</a>"), nullptr);
    // The empty sibling reaches level 2 and has to give that level back when it ends. If it did
    // not, the branch after it would count up to kMaxParsedDepth + 2 and be refused.
    EXPECT_NE(readSaveText(saved + "<a><a/>" + atLimit + "</a>", engine::kMaxParsedDepth + 1), nullptr);
    // With a limit of 0 even a lone root element is too deep.
    EXPECT_EQ(readSaveText(saved + "<a/>", 0), nullptr);
}

TEST(SaveText, ReadsWhateverTheWriterWritesAsItsOwnReaderReadsIt) {
    // Whole pieces, not single bytes, so that the characters of several bytes never come apart and
    // each value stays valid UTF-8. Some pieces look like markup or references and have to survive
    // as plain content.
    constexpr std::string_view kCharacters[] = {"a",
                                                "Z",
                                                "0",
                                                " ",
                                                "  ",
                                                "\t",
                                                "\n",
                                                "&",
                                                "<",
                                                ">",
                                                "\"",
                                                "'",
                                                ";",
                                                "#",
                                                "x",
                                                "&#x41;",
                                                "]]>",
                                                "\x01",
                                                "\x1F",
                                                "\x7F",
                                                "\xC3\xA9",
                                                "\xE6\xB8\x94",
                                                "\xF0\x9F\x90\x9F"};
    // Joins none to seven pieces, so a value may also be empty.
    const auto value = [&](std::mt19937& random) {
        std::string text;
        for (unsigned count = random() % 8; count > 0; --count) text += kCharacters[random() % std::size(kCharacters)];
        return text;
    };
    // The fixed seed gives the same documents on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        TiXmlDocument document;
        document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
        // The nodes that can still take children, with their depths. The document owns them and
        // none is removed, so the pointers hold for the whole round.
        std::vector<std::pair<TiXmlNode*, int>> open = {{&document, 0}};
        // At the first step only the document is open, at depth 0, so that step makes the root
        // element. A step that ends in continue still counts.
        for (unsigned count = 1 + random() % 20; count > 0 && !open.empty(); --count) {
            auto [parent, depth] = open[random() % open.size()];
            // A document takes one root only; the reader refuses a second, as in <a/><a/>.
            if (parent == &document && parent->FirstChildElement()) continue;
            if (depth > 0 && random() % 3 == 0) {
                parent->InsertEndChild(TiXmlText(value(random).c_str()));
                continue;
            }
            TiXmlElement element(("k" + std::to_string(random() % 4)).c_str());
            // Counting down gives the names v2 and v1, so no name comes twice in one element.
            for (unsigned attribute = random() % 3; attribute > 0; --attribute) {
                element.SetAttribute(("v" + std::to_string(attribute)).c_str(), value(random).c_str());
            }
            // The element goes in only while its level is below kMaxParsedDepth, so these
            // documents never touch the limit. The list keeps the pointer that InsertEndChild
            // returns, because element is a local whose copy is what the tree holds.
            if (depth + 1 < engine::kMaxParsedDepth) open.emplace_back(parent->InsertEndChild(element), depth + 1);
        }
        const std::string text = written(document);
        // This has to be asserted apart from fault(), which would let a refused text pass.
        ASSERT_NE(readSaveText(text), nullptr) << text;
        ASSERT_EQ(fault(text, engine::kMaxParsedDepth), "") << text;
    }
}

/// Texts made from real saves by mutation: pieces of markup, references and their parts inserted, runs of the text
/// repeated in place (which nests it deep), pieces spliced from one save into another, runs deleted.
class Mutator {
public:
    // The seeds must not be empty, since next() takes a remainder by their number.
    Mutator(std::vector<std::string> seeds, unsigned seed) : m_seeds(std::move(seeds)), m_random(seed) {}

    std::string next() {
        std::string text = m_seeds[m_random() % m_seeds.size()];
        // The product is 0 in about half the cases, which leaves a single mutation; otherwise
        // there are one to six. Draws of 4 and 1 make five mutations, 4 and 0 make one. The size
        // is checked before each mutation, so the last one may still carry the text past
        // kMostBytes.
        for (unsigned count = 1 + m_random() % 6 * (m_random() % 2); count > 0 && text.size() < kMostBytes; --count) {
            mutate(text);
        }
        return text;
    }

private:
    static constexpr std::size_t kMostBytes = 1 << 18;
    static constexpr std::string_view kPieces[] = {
        "<",         ">",       "</",           "/>",       "<a>",    "</a>",  "<a/>",  "<a b=\"1\">",
        "<a b='1'>", " b=\"",   " b='",         "=",        "\"",     "'",     "&",     "#",
        "x",         ";",       "&#x",          "&#",       "&#x41;", "&#65;", "&amp;", "&lt;",
        "&quot;",    "&apos;",  "&#x0;",        "&#xD800;", "0",      "7",     "F",     "a",
        "coin",      "</coin>", "<PlayerInfo>", "GameData", "<!",     "<!--",  "-->",   "<?",
        "?>",        "<?xml ",  "<![CDATA[",    "]]>",      " ",      "\n",    "\t",    "\xC3\xA9",
        "\x01",      "\r",      "\xC3",
    };

    // Gives 0 up to and including the size, so a piece can also go at the very end. The + 1 keeps
    // the remainder defined for an empty text.
    std::size_t position(const std::string& text) { return m_random() % (text.size() + 1); }

    void mutate(std::string& text) {
        switch (m_random() % 5) {
            case 0:
            case 1: text.insert(position(text), kPieces[m_random() % std::size(kPieces)]); break;
            case 2: {
                const std::size_t at = position(text);
                // substr cuts the run at the end of the text, and at the end itself the run is
                // empty.
                const std::string run = text.substr(at, 1 + m_random() % 48);
                std::string runs;
                for (unsigned times = 2 + m_random() % 100; times > 0; --times) runs += run;
                // The copies go in front of the run they came from, so a run of <a> repeated 3
                // times stands there 4 times in a row.
                text.insert(at, runs);
                break;
            }
            case 3: {
                // From one piece of markup to the start of another, or any run.
                const std::string& other = m_seeds[m_random() % m_seeds.size()];
                std::size_t from = position(other);
                std::size_t length = 1 + m_random() % 64;
                if (m_random() % 2 == 0) {
                    // When no < follows, find gives npos; min turns that into the size, since
                    // substr throws for a start beyond the end.
                    from = std::min(other.find('<', from), other.size());
                    // Reaches to the second < after from. In <a><b/></a> a start of 0 finds 3 and
                    // then 7, which gives <a><b/>. A start of 3 finds no second mark, and the huge
                    // length that results is cut by substr to <b/></a>.
                    length = other.find('<', other.find('<', from + 1) + 1) - from;
                }
                text.insert(position(text), other.substr(from, length));
                break;
            }
            default: text.erase(position(text), 1 + m_random() % 16);
        }
    }

    std::vector<std::string> m_seeds;
    std::mt19937 m_random;
};

TEST(SaveText, NoMutationOfARealSaveIsTakenOtherwiseThanItsWritersReaderTakesIt) {
    // KESTREL_FUZZ_SECONDS runs it longer, by hand, and KESTREL_FUZZ_SEED draws other texts.
    const char* seconds = std::getenv("KESTREL_FUZZ_SECONDS");
    const char* seed = std::getenv("KESTREL_FUZZ_SEED");
    // Without a seed in the environment the draw is 1, so ordinary runs all see the same texts.
    const unsigned drawn = seed ? static_cast<unsigned>(std::atoi(seed)) : 1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds ? std::atoi(seconds) : 0);
    const int rounds = seconds ? std::numeric_limits<int>::max() : 20'000;
    Mutator texts({firstSave(), awkwardSave()}, drawn);
    // The limits come from a generator of their own, so that the sequence of texts depends on the
    // seed alone.
    std::mt19937 random(drawn + 1);
    int taken = 0;
    int round = 0;
    // With a time set, the clock ends the loop and is read only once in 1000 rounds; without one,
    // the number of rounds does.
    for (; round < rounds && (round % 1000 != 0 || !seconds || std::chrono::steady_clock::now() < until); ++round) {
        const std::string text = texts.next();
        // The real saves go three levels deep: a limit close to that is where a text that nests more shows.
        const int limit = random() % 4 == 0 ? engine::kMaxParsedDepth : 3 + static_cast<int>(random() % 4);
        taken += readSaveText(text, limit) != nullptr;
        // The round and the limit are in the message because the same text may pass at another
        // limit.
        ASSERT_EQ(fault(text, limit), "") << "text " << round + 1 << ", at the limit " << limit << ":\n" << text;
    }
    std::cout << round << " texts, " << taken << " taken\n";
    // More than one text in twenty has to be taken, over 1000 of the usual 20,000. Otherwise
    // nearly all would be refused and the check above would prove little.
    EXPECT_GT(taken, round / 20);
}

}  // namespace

// The language tables: both languages complete, label lists, groups and switching back.
#include "files/text_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/game_settings.h"

namespace {

// Every entry of the table, in declaration order.
std::vector<const char*> Entries(const TextTable& t) {
    // The vector holds the table's pointers, not copies of the texts, so comparing two results
    // compares addresses.
    std::vector<const char*> all;
    // The generic lambda lets one helper append label groups of different lengths. A group added
    // to the table needs its own call here, or its entries go unchecked.
    auto add = [&](const auto& group) { all.insert(all.end(), group.begin(), group.end()); };
    add(t.optionLabels);
    add(t.colorLabels);
    add(t.ratingTexts);
    add(t.ratingWords);
    add(t.confirmLabels);
    add(t.mistakeLabels);
    add(t.loadKindLabels);
    // The single texts are consecutive pointer members from menuExit to adultContent.
    const char* const* first = &t.menuExit;
    // The walk includes both ends, so the first and last named members must stay the outer ones. A
    // text declared outside them would be skipped, and a member of another type between them would
    // be read as a pointer.
    const char* const* last = &t.adultContent;
    for (const char* const* p = first; p <= last; ++p) all.push_back(*p);
    return all;
}

TEST(TextTable, EveryEntryIsFilledInBothLanguagesAndSwitchingBackRestoresIt) {
    FillTextTable(false);
    // The copy keeps this language's pointers, since the next fill overwrites the shared table.
    const TextTable english = textTable;
    FillTextTable(true);
    const TextTable russian = textTable;
    FillTextTable(false);
    // Passes only if filling again yields the very same pointers, not merely equal texts.
    EXPECT_EQ(Entries(textTable), Entries(english));
    FillTextTable(true);
    EXPECT_EQ(Entries(textTable), Entries(russian));

    const auto en = Entries(english);
    const auto ru = Entries(russian);
    ASSERT_EQ(en.size(), ru.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        // The null checks are assertions because the loops below dereference both pointers.
        ASSERT_NE(en[i], nullptr) << i;
        ASSERT_NE(ru[i], nullptr) << i;
        // English is ASCII but for the item naming Russian; Russian holds no unconverted UTF-8.
        if (en[i] != english.menuLanguage) {
            // Without the cast, a byte from 0x80 up would be negative where char is signed and
            // would pass the comparison.
            for (const char* c = en[i]; *c; ++c)
                EXPECT_LT(static_cast<unsigned char>(*c), 0x80) << en[i];
        }
        for (const char* c = ru[i]; *c; ++c) {
            // These two bytes lead the Russian letters in UTF-8, while in code page 866 they are
            // box-drawing characters, so text converted properly has neither.
            EXPECT_TRUE(*c != '\xD0' && *c != '\xD1') << i;
        }
    }
}

TEST(TextTable, LabelListsStartWithTheEmptyElement) {
    for (bool russian : {false, true}) {
        FillTextTable(russian);
        EXPECT_STREQ(textTable.confirmLabels[0], "");
        EXPECT_STREQ(textTable.mistakeLabels[0], "");
        EXPECT_STREQ(textTable.loadKindLabels[0], "");
        EXPECT_STRNE(textTable.confirmLabels[1], "");
    }
    // The loop ends with Russian loaded, so English is filled again before its labels are
    // compared.
    FillTextTable(false);
    EXPECT_STREQ(textTable.mistakeLabels[4], "Ass!");
    EXPECT_STREQ(textTable.loadKindLabels[2], "Game");
}

// Fixed texts at fixed indexes catch swapped entries, which the completeness test would let
// through.
TEST(TextTable, GroupsKeepTheirOrderAndTheLanguageItemNamesTheOther) {
    FillTextTable(false);
    EXPECT_STREQ(textTable.menuExit, "Exit");
    EXPECT_STREQ(textTable.menuPasswords, "Passwords");
    EXPECT_STREQ(textTable.optionLabels[10], "Hints on rows/columns");
    EXPECT_STREQ(textTable.colorLabels[7], "Main menu: hilite");
    EXPECT_STREQ(textTable.ratingTexts[2], "Brain PROFESSIONAL!");
    EXPECT_STREQ(textTable.movesAll, "all - ");
    EXPECT_STREQ(textTable.configFile, "Config file: ");
    EXPECT_EQ(std::string(textTable.creator), std::string("Creator ") + creatorName);
    // "Русский" in code page 866.
    EXPECT_STREQ(textTable.menuLanguage, "\x90\xe3\xe1\xe1\xaa\xa8\xa9");
    FillTextTable(true);
    EXPECT_STREQ(textTable.menuLanguage, "English");
    EXPECT_STREQ(textTable.title, "Cerebrix 0.55");
    // "Автор " and the creator.
    EXPECT_EQ(std::string(textTable.creator), std::string("\x80\xa2\xe2\xae\xe0 ") + creatorName);
    // "Ч/Б звёздочки в игре": ё has its own place.
    EXPECT_STREQ(textTable.optionLabels[9],
                 "\x97/\x81 \xa7\xa2\xf1\xa7\xa4\xae\xe7\xaa\xa8 \xa2 \xa8\xa3\xe0\xa5");
    EXPECT_STREQ(textTable.ratingWords[0], "$\xe3#\xad\xef");
}

}  // namespace

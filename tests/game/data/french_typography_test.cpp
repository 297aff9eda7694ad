/*
 * Checks that the French texts shown to the player follow French typography. One function collects
 * the texts from the loaded game content, each with a note of where it came from, and another
 * returns the first fault it finds in a text. The first test tries that check on short samples,
 * good and bad; the second runs it over the collected texts.
 */
#include "tests/game/scenes/desk.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace game;

namespace {

// In UTF-8 this space takes two bytes and the narrow one three, so both are compared as strings
// and not as single characters.
constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202f";

// at is the position just past the tail. The size test comes first because at - tail.size() would
// wrap around near the start of the text.
bool endsWith(std::string_view text, std::size_t at, std::string_view tail)
{
    return at >= tail.size() && text.substr(at - tail.size(), tail.size()) == tail;
}

bool spaceBefore(std::string_view text, std::size_t at)
{
    return endsWith(text, at, kNoBreakSpace) || endsWith(text, at, kNarrowNoBreakSpace);
}

// at may equal the text's length, which leaves an empty rest and gives false; anything beyond
// makes substr throw.
bool spaceAfter(std::string_view text, std::size_t at)
{
    return text.substr(at).starts_with(kNoBreakSpace) || text.substr(at).starts_with(kNarrowNoBreakSpace);
}

// What French typography finds wrong in a player text; empty when nothing.
std::string typographyFault(std::string_view text)
{
    if (text.find('"') != std::string_view::npos)
        return "a straight double quote (« » are the French ones)";
    if (text.find('\'') != std::string_view::npos)
        return "a straight apostrophe (’ is the typographic one)";
    // Going byte by byte is sound because these ASCII signs cannot occur inside a longer UTF-8
    // character. A sign needs its own space even at the start of the text or after another sign,
    // so "?!" is a fault.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char sign = text[at];
        if ((sign == ':' || sign == ';' || sign == '!' || sign == '?') && !spaceBefore(text, at))
            return std::string("no non-breaking space before « ") + sign + " »";
    }
    for (std::size_t at = text.find("«"); at != std::string_view::npos; at = text.find("«", at + 1)) {
        // Steps over all the bytes of the guillemet, which is more than one in UTF-8, to look at
        // what follows it.
        if (!spaceAfter(text, at + std::string_view("«").size()))
            return "no non-breaking space after «";
    }
    for (std::size_t at = text.find("»"); at != std::string_view::npos; at = text.find("»", at + 1)) {
        if (!spaceBefore(text, at))
            return "no non-breaking space before »";
    }
    // Capitals keep their accents: "Etat" is "État".
    for (std::string_view word : {"Etat", "Ecole", "Education", "Etudiant", "Etranger", "Egypte", "Epoux", "Epouse"}) {
        for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
            // A match counts only at the start of the text or after a plain space, so one inside a
            // longer word is ignored. The end of the word is not tested, so "Etats" is caught as
            // well as "Etat".
            if (at == 0 || text[at - 1] == ' ')
                return "a capital without its accent in " + std::string(word);
        }
    }
    return {};
}

// where is only used to name the source of a text in the failure message.
struct PlayerText {
    std::string where;
    std::string text;
};

std::vector<PlayerText> playerTexts(const GameContent& game)
{
    std::vector<PlayerText> texts;
    auto add = [&](const std::string& where, const std::string& text) { texts.push_back({where, text}); };
    for (const auto& [name, rules] : game.levels.instructions) {
        add(name + " title", rules->_title);
        add(name + " start", rules->_startMessage);
        add(name + " end", rules->_endMessage);
        for (const std::string& rule : rules->_instructionsList)
            add(name + " rule", rule);
    }
    for (const auto& notification : game.levels.notifications) {
        // The list may hold null entries, which have no texts to collect.
        if (!notification)
            continue;
        const std::string& name = notification->assetName;
        add(name + " title", notification->_title);
        add(name + " start", notification->_startMessage);
        add(name + " end", notification->_endMessage);
        for (const std::string& line : notification->_notificationList)
            add(name + " line", line);
    }
    for (const auto& [view, labels] : game.documentTexts.views) {
        for (const auto& [label, text] : labels)
            add(view + " " + label, text);
    }
    for (const auto& [name, person] : game.levels.persons) {
        // Pointers let one loop visit the four fields without copying them. All four are listed
        // under the person's name, so a failure shows the text but not which field it was.
        for (const std::string* field : {&person->_firstName, &person->_lastName, &person->_country, &person->_age})
            add(name, *field);
    }
    add("covers shortStay", game.covers.shortStay);
    add("covers longStay", game.covers.longStay);
    return texts;
}

}

TEST(FrenchTypography, TheCheckFindsEachFault)
{
    // The flag is true for a text without fault. Each bad sample contains one kind of fault, and
    // some have a corrected twin, such as the apostrophe in "d’inscription".
    const std::pair<const char*, bool> cases[] {
        {"Complet\u00a0: acceptez.", true},
        {"Tampon\u202f! Visa\u00a0?", true},
        {"Visa «\u00a0Transit\u00a0»", true},
        {"Complet : acceptez.", false},
        {"Complet: acceptez.", false},
        {"Visa \"Transit\"", false},
        {"Visa «Transit\u00a0»", false},
        {"Visa «\u00a0Transit »", false},
        {"Certificat d'inscription", false},
        {"Certificat d’inscription", true},
        {"Etat civil", false},
        {"Bureau de l’état civil", true},
    };
    for (auto [text, fine] : cases)
        EXPECT_EQ(typographyFault(text).empty(), fine) << text;
}

// Instructions, notifications, the words on the documents, the applicants'
// identities and the folder labels: the French is typeset as French.
TEST(FrenchTypography, EveryPlayerTextOfTheLevelDataIsTypesetAsFrench)
{
    const std::vector<PlayerText> texts = playerTexts(*game::testing::content());
    // Guards against content that loads nearly empty, for which the loop below would pass without
    // checking much.
    EXPECT_GT(texts.size(), 500u);
    for (const PlayerText& text : texts) {
        const std::string fault = typographyFault(text.text);
        // An expectation, not an assertion, so that one run lists every faulty text.
        EXPECT_TRUE(fault.empty()) << text.where << ": \"" << text.text << "\": " << fault;
    }
}

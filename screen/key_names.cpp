// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "SDL.h"
#include "screen/input.h"
#include "screen/strings.h"
#include "screen/utf8.h"

namespace {

struct KeyName {
    KeyCode key;
    const char *name;
};

// Searched in this order; ALT appears twice, as it always has.
constexpr KeyName key_names[] = {
    {127, "BACKSP"}, {9, "TAB"},      {210, "INS"},   {211, "DEL"},   {201, "PGUP"},  {209, "PGDN"},
    {13, "ENTER"},   {27, "ESC"},     {187, "F1"},    {188, "F2"},    {189, "F3"},    {190, "F4"},
    {191, "F5"},     {192, "F6"},     {193, "F7"},    {194, "F8"},    {195, "F9"},    {196, "F10"},
    {215, "F11"},    {216, "F12"},    {199, "HOME"},  {207, "END"},   {45, "-"},      {61, "="},
    {197, "NUMLCK"}, {198, "SCRLCK"}, {255, "PAUSE"}, {217, "PRTSC"}, {173, "UP"},    {175, "DOWN"},
    {172, "LEFT"},   {174, "RIGHT"},  {184, "ALT"},   {184, "ALT"},   {182, "SHIFT"}, {186, "CAPS"},
    {157, "CTRL"},   {204, "NUM5"},   {32, "SPACE"},  {'a', "A"},     {'b', "B"},     {'c', "C"},
    {'d', "D"},      {'e', "E"},      {'f', "F"},     {'g', "G"},     {'h', "H"},     {'i', "I"},
    {'j', "J"},      {'k', "K"},      {'l', "L"},     {'m', "M"},     {'n', "N"},     {'o', "O"},
    {'p', "P"},      {'q', "Q"},      {'r', "R"},     {'s', "S"},     {'t', "T"},     {'u', "U"},
    {'v', "V"},      {'w', "W"},      {'x', "X"},     {'y', "Y"},     {'z', "Z"},     {'0', "0"},
    {'1', "1"},      {'2', "2"},      {'3', "3"},     {'4', "4"},     {'5', "5"},     {'6', "6"},
    {'7', "7"},      {'8', "8"},      {'9', "9"},     {'[', "["},     {']', "]"},     {';', ";"},
    {'`', "`"},      {',', ","},      {'.', "."},     {'/', "/"},     {'\\', "\\"},   {'\'', "'"},
};
static_assert(sizeof key_names / sizeof key_names[0] == 84);

// Longer layout names do not fit the key columns of the menus.
constexpr int max_layout_name_length = 6;

// SDL's name for the key the current layout puts on the first scancode giving this KeyCode;
// none when that name is long or has glyphs the screen cannot draw.
const char *layout_name(KeyCode key) {
    for (int scancode = 0; scancode < SCR_SCANCODE_KEYS; ++scancode) {
        if (scr_scancode_to_key(scancode) != key) continue;
        const char *name =
            SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
        // SDL names a key it does not know "", which is no name at all.
        if (*name && scr_utf8_length(name) <= max_layout_name_length && scr_utf8_printable(name))
            return name;
        return nullptr;
    }
    return nullptr;
}

} // namespace

const char *scr_lookup_key_name(KeyCode key) {
    if (key == Key::Enter) return "ENTER";
    if (key == Key::Escape) return "ESC";
    if (const char *name = layout_name(key)) return name;
    return scr_key_table_name(key);
}

const char *scr_key_table_name(KeyCode key) {
    for (const KeyName &entry : key_names)
        if (entry.key == key) return entry.name;
    return nullptr;
}

bool scr_key_has_name(KeyCode key, const char *name) {
    const char *table = scr_key_table_name(key);
    if (table && SDL_strcasecmp(table, name) == 0) return true;
    for (int scancode = 0; scancode < SCR_SCANCODE_KEYS; ++scancode) {
        if (scr_scancode_to_key(scancode) != key) continue;
        const char *sdl_name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        if (*sdl_name && SDL_strcasecmp(sdl_name, name) == 0) return true;
    }
    return false;
}

void scr_key_name(KeyCode key, char *buffer, size_t size) {
    if (!buffer || size == 0) return;
    const char *name = scr_lookup_key_name(key);
    if (!name) {
        scr_format(buffer, size, "??%i", key);
        return;
    }
    scr_copy_string(buffer, name, size);
    for (char *p = buffer; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

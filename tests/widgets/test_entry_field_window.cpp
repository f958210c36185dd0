// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/screen_dump.h"
#include "tests/widgets/test_editing_helpers.h"

namespace {

using Log = std::vector<std::string>;

// A window like the application's options window: a number row, a check box and a file
// name row, with the default actions and an F10=Accept action in the centre.
class EntryFieldWindow : public WindowFixture {
  protected:
    // The base class sets up first, since the widgets need what it prepares. The change log is
    // emptied before any handler is connected, so each test can compare the whole log with the
    // names it expects.
    void SetUp() override {
        WindowFixture::SetUp();
        change_log().clear();
        // This has to be a heap string: the font field is given the address of the pointer, a
        // commit may leave a longer text behind it, and TearDown releases whatever it then points
        // to with free.
        sound_font = strdup("C:/Games/Kyvane/Fonts/GeneralMidi_v2.sf2");
        window = ui_window_new("Fields");
        device_label = ui_label_new("Device: ");
        device = ui_int_entry_field_new(&device_value, 3);
        box = ui_checkbox_new("Fullscreen", &fullscreen);
        font = ui_entry_field_new_width(&sound_font, 115, 35);
        accept = ui_key_action_new(Key::F10, "Accept");
        log_changes(device, "device");
        log_changes(box, "box");
        log_changes(font, "font");
        ui_signal_connect(accept, "pressed", log_change, const_cast<char *>("accept"));
        ui_table_add_many(window,
                          {ui_table_new_row({device_label, device, ui_label_new(" (Default = 0)")}),
                           box, ui_table_new_row({ui_label_new("Font: "), font})});
        ui_window_set_action(window, 1, accept);
        // With no input queued yet, this pass lays out and draws the window. The tests depend on
        // it, because they read x and y from the widgets and expect the device field to have the
        // focus already.
        run_pushed_events();
    }

    // The base class goes first and the string last, because the font field holds the address of
    // sound_font for as long as it exists.
    void TearDown() override {
        WindowFixture::TearDown();
        std::free(sound_font);
    }

    // Reads one screen row starting at the widget's own cell. The width may run past the widget to
    // take in its neighbours, and the result ends in a line feed, which the expected texts must
    // include.
    static std::string row_text(const Widget *widget, unsigned int width) {
        return dump_screen_text(widget->x, widget->y, widget->x + static_cast<int>(width),
                                widget->y + 1);
    }

    int device_value = 42;
    int fullscreen = 0;
    char *sound_font = nullptr;
    Window *window = nullptr;
    Label *device_label = nullptr;
    EntryField *device = nullptr;
    CheckBox *box = nullptr;
    EntryField *font = nullptr;
    KeyAction *accept = nullptr;
};

} // namespace

TEST_F(EntryFieldWindow, TypedDigitsBeyondTheLimitAreDropped) {
    ASSERT_TRUE(device->focused);
    // The 26 cells are 8 for the label, 4 for the field and 14 for the default text. The field has
    // one cell more than its 3 digits, to leave room for the cursor.
    EXPECT_EQ(row_text(device_label, 26), "Device: 42   (Default = 0)\n");

    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();
    // RETURN opens the edit with an empty buffer, so typing replaces the old number 42 instead of
    // adding to it.
    EXPECT_EQ(row_text(device, 4), "_   \n");
    // White text on black; the cursor and the blanks after it blink.
    EXPECT_EQ(dump_screen_attrs(device->x, device->y, device->x + 4, device->y + 1), "8F8F8F8F\n");

    type_text("1234");
    run_pushed_events();
    EXPECT_EQ(row_text(device, 4), "123_\n");
    // Each cell gives two hex digits, background then foreground, and the 8 is the blink bit. The
    // three typed digits are steady now and only the cursor cell still blinks.
    EXPECT_EQ(dump_screen_attrs(device->x, device->y, device->x + 4, device->y + 1), "0F0F0F8F\n");
    // Typing changes only the field's buffer; the bound variable keeps 42 until RETURN commits.
    EXPECT_EQ(device_value, 42);

    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();

    EXPECT_EQ(device_value, 123);
    EXPECT_EQ(change_log(), Log{"device"});
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
    EXPECT_EQ(row_text(device_label, 26), "Device: 123  (Default = 0)\n");
}

TEST_F(EntryFieldWindow, EscapeCancelsTheEditAndLeavesTheWindowOpen) {
    events::key(SDL_SCANCODE_RETURN);
    type_text("9");
    events::key(SDL_SCANCODE_ESCAPE);
    run_pushed_events();

    // The first ESC is used up by the field: the typed 9 is thrown away, no "changed" signal goes
    // out and the window stays on top.
    EXPECT_EQ(device_value, 42);
    EXPECT_TRUE(change_log().empty());
    EXPECT_EQ(device->editing, 0);
    EXPECT_EQ(ui_desktop_top_window(), window);
    EXPECT_EQ(row_text(device, 4), "42  \n");

    // Once the edit is over, ESC reaches the window's close action.
    events::key(SDL_SCANCODE_ESCAPE);
    run_pushed_events();
    EXPECT_EQ(ui_desktop_window_count(), 0);
}

TEST_F(EntryFieldWindow, NavigationKeysAreSwallowedWhileEditing) {
    events::key(SDL_SCANCODE_RETURN);
    events::key(SDL_SCANCODE_TAB);
    events::key(SDL_SCANCODE_DOWN);
    run_pushed_events();
    // The text screen drops those keys itself; routed by hand, the field still takes them.
    for (KeyCode key : {Key::Tab, Key::Down, Key::Up, Key::Right, Key::Left})
        EXPECT_EQ(ui_window_key_press(window, key), 1) << "key " << key;
    type_text("5");
    run_pushed_events();

    EXPECT_EQ(device->editing, 1);
    EXPECT_TRUE(device->focused);
    EXPECT_FALSE(box->focused);
    // The buffer holds just the 5, so the swallowed keys neither moved the focus nor left a
    // character behind.
    EXPECT_STREQ(device->buffer, "5");
}

TEST_F(EntryFieldWindow, ClickOnAnotherWidgetCommitsBeforeThatWidgetActs) {
    events::key(SDL_SCANCODE_RETURN);
    type_text("77");
    events::mouse_click_cell(box->x + 5, box->y);
    run_pushed_events();

    // One click does both jobs, and the order matters: a handler of the check box must already see
    // 77 in device_value.
    EXPECT_EQ(change_log(), (Log{"device", "box"}));
    EXPECT_EQ(device_value, 77);
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(device->editing, 0);
    EXPECT_TRUE(box->focused);
    EXPECT_EQ(scr_get_input_mode(), SCR_INPUT_NORMAL);
}

TEST_F(EntryFieldWindow, ClickOnALabelKeepsTheEdit) {
    events::key(SDL_SCANCODE_RETURN);
    type_text("77");
    events::mouse_click_cell(device_label->x + 1, device_label->y);
    run_pushed_events();

    EXPECT_EQ(device->editing, 1);
    EXPECT_EQ(device_value, 42);
    EXPECT_TRUE(change_log().empty());

    // Committing 77 now shows that the click on the label kept the typed text as well as the
    // editing state.
    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();
    EXPECT_EQ(device_value, 77);
}

TEST_F(EntryFieldWindow, ClickOnAnActionCommitsFirstAndKeepsTheFocus) {
    events::key(SDL_SCANCODE_RETURN);
    type_text("8");
    events::mouse_click_cell(accept->x + 1, accept->y);
    run_pushed_events();

    EXPECT_EQ(change_log(), (Log{"device", "accept"}));
    EXPECT_EQ(device_value, 8);
    EXPECT_EQ(device->editing, 0);
    // Unlike the click on the check box, a click on an action ends the edit without moving the
    // focus.
    EXPECT_TRUE(device->focused);
}

TEST_F(EntryFieldWindow, LongFileNameScrollsBehindTheGuillemet) {
    // A copy is needed because the commit changes the string behind sound_font, and the end of the
    // test compares against the old text.
    const std::string value = sound_font;
    EXPECT_EQ(font->w, 36u);
    // The path has 40 characters and the field 36 cells. One goes to the guillemet and one is kept
    // for the cursor, so the last 34 characters show, starting at index 6.
    EXPECT_EQ(row_text(font, 36), "«" + value.substr(6) + " \n");

    // Two steps down lead from the device field over the check box to the file name.
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();
    ASSERT_EQ(font->editing, 1);
    EXPECT_EQ(row_text(font, 36), "«" + value.substr(6) + "_\n");

    // é has a glyph and arrives as KeyCode 617; the euro sign has none and is dropped.
    type_text("é€x");
    run_pushed_events();
    // Two accepted characters make 42, so the 34 visible ones are the path from index 8, which is
    // 32 characters, and then "éx".
    EXPECT_EQ(row_text(font, 36), "«" + value.substr(8) + "éx_\n");

    events::key(SDL_SCANCODE_RETURN);
    run_pushed_events();
    EXPECT_EQ(std::string(sound_font), value + "éx");
    EXPECT_EQ(change_log(), Log{"font"});
}

namespace {

// A "changed" handler that puts a fresh action into the centre slot, freeing the old one.
void replace_centre_action(Widget *widget, void *) {
    // The device field sits in a row table inside the window, so the window is two parents up. A
    // widget added straight to the window, such as the check box, would not fit this cast.
    Window *window = static_cast<Window *>(widget->parent->parent);
    KeyAction *fresh = ui_key_action_new(Key::F10, "Accept");
    ui_signal_connect(fresh, "pressed", log_change, const_cast<char *>("fresh"));
    ui_window_set_action(window, 1, fresh);
}

} // namespace

TEST_F(EntryFieldWindow, CommitThatReplacesTheClickedActionPressesTheNewOne) {
    // SetUp has already connected the logging handler, so this is a second handler for the same
    // signal and the commit runs both.
    ui_signal_connect(device, "changed", replace_centre_action, nullptr);
    events::key(SDL_SCANCODE_RETURN);
    type_text("8");
    events::mouse_click_cell(accept->x + 1, accept->y);
    run_pushed_events();

    // The commit frees the action under the pointer before the press is delivered. Seeing "fresh"
    // means the press went to the action now in the slot, not to the old pointer. The test must
    // not touch accept after this point either.
    EXPECT_EQ(change_log(), (Log{"device", "fresh"}));
    EXPECT_EQ(device_value, 8);
}

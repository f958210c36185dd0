// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/widgets/widget_fixture.h"
#include "widgets/button.h"
#include "widgets/widget.h"

namespace {

// Each handler appends its tag to the log it gets as user data.
struct Call {
    std::vector<std::string> *log;
    const char *tag;
};

void record(Widget *, void *user_data) {
    Call *call = static_cast<Call *>(user_data);
    call->log->push_back(call->tag);
}

void destroy_emitter(Widget *widget, void *) {
    ui_widget_destroy(widget);
}

} // namespace

TEST(Signal, HandlersRunInConnectionOrderAndOnlyForTheirName) {
    std::vector<std::string> log;
    Call first{&log, "first"}, second{&log, "second"}, other{&log, "other"};
    Button *button = ui_button_new("OK");
    ui_signal_connect(button, "pressed", record, &first);
    ui_signal_connect(button, "changed", record, &other);
    ui_signal_connect(button, "pressed", record, &second);
    ui_signal_connect(button, "pressed", record, &first);

    ui_signal_emit(button, "pressed");

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
    ui_widget_destroy(button);
}

TEST(Signal, NamesCompareExactlyAndCaseSensitively) {
    std::vector<std::string> log;
    Call call{&log, "pressed"};
    Button *button = ui_button_new("OK");
    ui_signal_connect(button, "pressed", record, &call);

    ui_signal_emit(button, "Pressed");
    ui_signal_emit(button, "press");
    ui_signal_emit(button, "nothing connected");

    EXPECT_TRUE(log.empty());
    ui_widget_destroy(button);
}

TEST(Signal, ConnectionNameIsTheTablesOwnCopy) {
    std::vector<std::string> log;
    Call call{&log, "ran"};
    Button *button = ui_button_new("OK");
    std::string name = "pressed";
    ui_signal_connect(button, name.c_str(), record, &call);
    name = "changed";

    ui_signal_emit(button, "pressed");

    EXPECT_EQ(log, std::vector<std::string>{"ran"});
    ui_widget_destroy(button);
}

namespace {

struct Connector {
    std::vector<std::string> *log;
    Call late;
};

void connect_late(Widget *widget, void *user_data) {
    Connector *connector = static_cast<Connector *>(user_data);
    connector->log->push_back("connector");
    // Enough further connections to make the connection array grow while it is walked.
    for (int i = 0; i < 20; ++i)
        ui_signal_connect(widget, "unrelated", record, &connector->late);
    ui_signal_connect(widget, "pressed", record, &connector->late);
}

} // namespace

TEST(Signal, HandlerConnectedDuringEmissionRunsInTheSameEmission) {
    std::vector<std::string> log;
    Connector connector{&log, {&log, "late"}};
    Call existing{&log, "existing"};
    Button *button = ui_button_new("OK");
    ui_signal_connect(button, "pressed", connect_late, &connector);
    ui_signal_connect(button, "pressed", record, &existing);

    ui_signal_emit(button, "pressed");

    EXPECT_EQ(log, (std::vector<std::string>{"connector", "existing", "late"}));
    ui_widget_destroy(button);
}

TEST(Signal, HandlerAfterOneThatDestroysTheEmitterStillRuns) {
    std::vector<std::string> log;
    Call before{&log, "before"}, after{&log, "after"};
    Button *button = ui_button_new("Save");
    ui_signal_connect(button, "pressed", record, &before);
    ui_signal_connect(button, "pressed", destroy_emitter, nullptr);
    ui_signal_connect(button, "pressed", record, &after);

    // The button is gone after this; ASan reports any later use of it or of its table.
    ui_signal_emit(button, "pressed");

    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

// Observed under the sanitizers (the build-asan run): AddressSanitizer reports a table freed
// while a holder is left, LeakSanitizer one that the last release does not free.
TEST(SignalTable, AHolderKeepsTheTableAfterItsWidgetIsGoneAndTheLastReleaseFreesIt) {
    std::vector<std::string> log;
    Call call{&log, "kept"};
    Button *button = ui_button_new("OK");
    ui_signal_connect(button, "pressed", record, &call);
    SignalTable *table = button->signals;
    ui_signal_table_hold(table);
    ui_widget_destroy(button);

    ASSERT_EQ(table->connections.size(), 1u);
    EXPECT_STREQ(table->connections[0].name, "pressed");
    table->connections[0].handler(nullptr, table->connections[0].user_data);
    EXPECT_EQ(log, std::vector<std::string>{"kept"});
    ui_signal_table_release(table);
}

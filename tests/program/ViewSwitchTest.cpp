#include "ExampleTable.h"
#include "PageName.h"
#include "ProgramFixture.h"
#include "SignatureTable.h"
#include "Views.h"

#include <sstream>

using testsupport::ProgramTest;

namespace {

using browser::View;

const std::pair<View, const char*> viewLists[] = {{View::ByGroup, "lsFunctionsByGroup"},
                                                  {View::ByName, "lsFunctionsByName"},
                                                  {View::Constants, "lsConstants"},
                                                  {View::Formats, "lsFormats"},
                                                  {View::Notes, "lsNotes"}};

const char* viewList(View view) {
    for (const auto& [v, name] : viewLists)
        if (v == view) return name;
    return "";
}

class ViewSwitch : public ProgramTest {
protected:
    int nameRow(const std::string& name) {
        const auto rows = rowTexts("lsFunctionsByName");
        return static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin());
    }
    void clickName(const std::string& name) {
        list("lsFunctionsByName").userClickRow(nameRow(name));
    }
    // The function the fields show: the signature up to its "(".
    std::string shownFunction() {
        const fw::Text& header = pane("txFunctionHeader").text();
        return header.substr(0, header.find('('));
    }
    fw::Text functionLink(const std::string& page) {
        return browser::webBase() + "/docs/refs/functions/" + page + "/";
    }
    // One user action written as the driver writes it: "pick ROW", "click LIST ROW",
    // "dblclick LIST ROW", "disclose LIST ROW" or "triangle".
    void play(const std::string& action) {
        std::istringstream in(action);
        std::string verb, name;
        int row = 0;
        in >> verb;
        if (verb == "pick") {
            in >> row;
            pickView(row);
            return;
        }
        if (verb == "triangle") {
            triangle().userClick();
            return;
        }
        in >> name >> row;
        fw::ListBox& l = list(name);
        if (verb == "click" || verb == "dblclick") l.userClickRow(row);
        if (verb == "dblclick") l.userDoubleClickRow(row);
        if (verb == "disclose") l.userClickDisclosure(row);
    }
    // The selected row of the visible function list gives what the fields show: its function's
    // signature and examples, or empty fields for a folder row or no selection.
    void expectListAgreesWithFields(const std::string& after) {
        for (const char* name : {"lsFunctionsByGroup", "lsFunctionsByName"}) {
            fw::ListBox& l = list(name);
            if (!l.visible()) continue;
            const int row = l.listIndex();
            const fw::Text function = row >= 0 && !l.isFolder(row) ? l.text() : "";
            SCOPED_TRACE(after + ": " + name + " selects \"" + function + "\"");
            EXPECT_EQ(pane("txFunctionHeader").text(),
                      function.empty()
                          ? ""
                          : window().auxBreakFunctionHeader(signatures::signatureOf(function)));
            EXPECT_EQ(pane("txExamples").text(), examples::exampleTextOf(function));
            EXPECT_EQ(label("stWebLink").visible(), !function.empty());
        }
    }
    // Which of the five view lists are visible, as a string of 0 and 1.
    std::string visibleLists() {
        std::string out;
        for (const auto& entry : viewLists)
            out += list(entry.second).visible() ? '1' : '0';
        return out;
    }
};

} // namespace

TEST_F(ViewSwitch, CarriesAddArcIntoTheCollapsedGroupList) {
    pickView(View::ByName);
    clickName("AddArc");
    ASSERT_EQ(list("lsFunctionsByGroup").listCount(), 17);
    pickView(View::ByGroup);
    fw::ListBox& groups = list("lsFunctionsByGroup");
    EXPECT_EQ(groups.listCount(), 35);
    EXPECT_TRUE(groups.expanded(9));
    EXPECT_EQ(groups.listIndex(), 10);
    EXPECT_EQ(groups.text(), "AddArc");
    EXPECT_EQ(shownFunction(), "AddArc");
    EXPECT_TRUE(label("stWebLink").visible());
    EXPECT_EQ(window().mWebLink, functionLink("add_arc"));
    EXPECT_TRUE(triangle().enabled());
    EXPECT_TRUE(triangle().value());
    EXPECT_TRUE(triangle().doRunActionEvent);
    EXPECT_TRUE(groups.hasFocus());
    EXPECT_EQ(visibleLists(), "10000");
}

TEST_F(ViewSwitch, FindsTheNameInAFolderThatIsAlreadyOpen) {
    fw::ListBox& groups = list("lsFunctionsByGroup");
    groups.userClickDisclosure(8); // "Format"
    pickView(View::ByName);
    clickName("SetThousandsSep");
    pickView(View::ByGroup);
    EXPECT_EQ(groups.listCount(), 20);
    EXPECT_EQ(groups.listIndex(), 11);
    EXPECT_EQ(shownFunction(), "SetThousandsSep");
}

TEST_F(ViewSwitch, CarriesAFunctionToTheNameList) {
    fw::ListBox& groups = list("lsFunctionsByGroup");
    groups.userClickDisclosure(3); // "Charts"
    groups.userClickRow(7);
    ASSERT_EQ(groups.text(), "BarChart");
    pickView(View::ByName);
    EXPECT_EQ(list("lsFunctionsByName").text(), "BarChart");
    EXPECT_EQ(shownFunction(), "BarChart");
    EXPECT_EQ(window().mWebLink, functionLink("bar_chart"));
    EXPECT_TRUE(list("lsFunctionsByName").hasFocus());
}

TEST_F(ViewSwitch, AFolderRowOrNoSelectionCarriesOverAsNoSelection) {
    const struct {
        View from, to;
        int sourceRow; // -1: the click below the rows
    } cases[] = {{View::ByGroup, View::ByName, 4},
                 {View::ByGroup, View::ByName, -1},
                 {View::ByName, View::ByGroup, -1}};
    for (const auto& c : cases) {
        restart();
        pickView(View::ByName);
        clickName("CurveFitting");
        pickView(View::ByGroup); // both lists now select CurveFitting
        pickView(c.from);
        list(viewList(c.from)).userClickRow(c.sourceRow);
        pickView(c.to);
        EXPECT_EQ(list(viewList(c.to)).listIndex(), -1) << viewList(c.from) << " " << c.sourceRow;
        EXPECT_EQ(pane("txFunctionHeader").text(), "");
        EXPECT_EQ(pane("txDescription").text(), "");
        EXPECT_FALSE(label("stWebLink").visible());
        EXPECT_EQ(window().mWebLink, browser::webBase());
    }
}

// Coming back to a function view from another view, the list selects the function the fields
// show, whatever it had selected, and the link opens that function's page.
TEST_F(ViewSwitch, ComingBackTheListAndTheLinkFollowTheFunctionShown) {
    const struct {
        const char* what;
        View target;
        int targetRow; // in the target list before the round trip; -1 none
        View via;
    } cases[] = {
        {"group list on nothing", View::ByGroup, -1, View::Constants},
        {"group list on a folder", View::ByGroup, 4, View::Constants},
        {"group list on another function", View::ByGroup, 17, View::Formats},
        {"name list on nothing", View::ByName, -1, View::Notes},
        {"name list on another function", View::ByName, 0, View::Constants},
    };
    for (const auto& c : cases) {
        restart();
        fw::ListBox& groups = list("lsFunctionsByGroup");
        groups.userClickDisclosure(16); // "Title"
        pickView(c.target);
        list(viewList(c.target)).userClickRow(c.targetRow);
        // The fields then show TitleText, chosen in the other function list.
        pickView(c.target == View::ByGroup ? View::ByName : View::ByGroup);
        if (c.target == View::ByGroup)
            clickName("TitleText");
        else
            groups.userClickRow(groups.listCount() - 1);
        ASSERT_EQ(shownFunction(), "TitleText") << c.what;
        pickView(c.via);
        pickView(c.target);
        EXPECT_EQ(list(viewList(c.target)).text(), "TitleText") << c.what;
        EXPECT_EQ(shownFunction(), "TitleText") << c.what;
        EXPECT_TRUE(label("stWebLink").visible()) << c.what;
        EXPECT_EQ(window().mWebLink, functionLink("title_text")) << c.what;
        opened.clear();
        label("stWebLink").userMouseDown(1, 1);
        EXPECT_EQ(opened, std::vector<fw::Text>{functionLink("title_text")}) << c.what;
    }
}

// Coming back to a function view from another view, the view's list selects the function the
// fields show, found as the carry-over finds it; with empty fields no function row stays
// selected. After every action the visible function list and the fields agree.
TEST_F(ViewSwitch, AfterADetourTheFunctionListSelectsWhatTheFieldsShow) {
    const struct {
        std::vector<std::string> actions;
        const char* list; // the function list on show at the end
        const char* selected;
    } cases[] = {
        {{"pick 1", "click lsFunctionsByName 162", "pick 3", "pick 0"},
         "lsFunctionsByGroup",
         "TitleOptions"},
        {{"triangle", "dblclick lsFunctionsByGroup 6", "pick 5", "pick 1"},
         "lsFunctionsByName",
         "AxisMajorTickLabelBackground"},
        // The name list highlighted AddArc while the fields came to show another function.
        {{"pick 1", "click lsFunctionsByName 0", "pick 0", "disclose lsFunctionsByGroup 0",
          "click lsFunctionsByGroup 1", "pick 4", "pick 1"},
         "lsFunctionsByName",
         "AxisLabelBackground"},
        // A folder row empties the fields: the name list lets AddArc go, the group list may keep
        // its folder row.
        {{"pick 1", "click lsFunctionsByName 0", "pick 0", "click lsFunctionsByGroup 0", "pick 3",
          "pick 1", "pick 5", "pick 0"},
         "lsFunctionsByGroup",
         "Axes"},
        // Close-all forgets the selection and empties the fields.
        {{"disclose lsFunctionsByGroup 9", "click lsFunctionsByGroup 10", "pick 1", "pick 0",
          "triangle", "pick 4", "pick 1"},
         "lsFunctionsByName",
         ""},
    };
    for (const auto& c : cases) {
        restart();
        std::string done;
        for (const auto& action : c.actions) {
            play(action);
            done += (done.empty() ? "" : ", ") + action;
            expectListAgreesWithFields(done);
        }
        EXPECT_TRUE(list(c.list).visible()) << done;
        EXPECT_EQ(list(c.list).text(), c.selected) << done;
        EXPECT_TRUE(list(c.list).hasFocus()) << done;
    }
}

TEST_F(ViewSwitch, EachViewShowsItsListFocusesItAndSetsLinkAndTriangle) {
    list("lsFunctionsByGroup").userClickDisclosure(9);
    list("lsFunctionsByGroup").userClickRow(10);
    ASSERT_EQ(shownFunction(), "AddArc");
    const struct {
        View view;
        std::string lists;
        bool functionFields;
        bool link;
        bool triangleEnabled;
        bool triangleOpen;
    } steps[] = {
        {View::Constants, "00100", true, false, true, false},
        // Both format folders are open since start-up.
        {View::Formats, "00010", false, false, true, true},
        {View::Notes, "00001", false, false, false, false},
        {View::ByName, "01000", true, true, false, false}, // selects AddArc, which the fields show
        {View::ByGroup, "10000", true, true, true, true},  // carries AddArc back
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(viewList(s.view));
        pickView(s.view);
        EXPECT_EQ(selector().listIndex(), browser::selectorRow(s.view));
        EXPECT_EQ(visibleLists(), s.lists);
        EXPECT_TRUE(list(viewList(s.view)).hasFocus());
        EXPECT_EQ(pane("txFunctionHeader").visible(), s.functionFields);
        EXPECT_EQ(pane("txFormats").visible(), s.view == View::Formats);
        EXPECT_EQ(pane("txNotes").visible(), s.view == View::Notes);
        EXPECT_FALSE(label("stRequired").visible());
        EXPECT_EQ(label("stWebLink").visible(), s.link);
        EXPECT_EQ(triangle().enabled(), s.triangleEnabled);
        EXPECT_EQ(triangle().value(), s.triangleOpen);
        EXPECT_TRUE(triangle().doRunActionEvent);
    }
    EXPECT_EQ(list("lsFunctionsByGroup").listIndex(), 10);
    EXPECT_EQ(window().mWebLink, functionLink("add_arc"));
}

TEST_F(ViewSwitch, TheConstantsViewKeepsTheFunctionAndHidesTheLink) {
    list("lsFunctionsByGroup").userClickDisclosure(9);
    list("lsFunctionsByGroup").userClickRow(10);
    pickView(View::Constants);
    EXPECT_EQ(shownFunction(), "AddArc");
    EXPECT_FALSE(label("stWebLink").visible());
    EXPECT_EQ(window().mWebLink, functionLink("add_arc")); // kept, but never opened while hidden
    EXPECT_FALSE(triangle().value());
    list("lsConstants").userClickDisclosure(0);
    pickView(View::Notes);
    pickView(View::Constants);
    EXPECT_TRUE(triangle().enabled());
    EXPECT_TRUE(triangle().value());
}

TEST_F(ViewSwitch, FormatAndNoteViewsShowTheLinkOnlyForAnEntryWithAPage) {
    const struct {
        View view;
        int collapse; // folder row to collapse first, -1 none
        int row;      // row to select, -1 none
        bool link;
        const char* path; // of the link when it shows
    } cases[] = {
        {View::Formats, -1, -1, false, ""},
        // "Definition" of the second group.
        {View::Formats, 0, 2, true, "/docs/refs/datetime/#output"},
        {View::Formats, -1, 1, true, "/docs/refs/numbers/#output"},
        {View::Formats, -1, 3, false, ""}, // a folder row: the pane keeps its text, the link hides
        {View::Notes, -1, -1, false, ""},
        {View::Notes, -1, 0, true, "/docs/refs/images/#export_to_filemaker"},
        {View::Notes, -1, 4, false, ""}, // "Deprecations"
    };
    for (const auto& c : cases) {
        restart();
        pickView(c.view);
        fw::ListBox& entries = list(viewList(c.view));
        if (c.collapse >= 0) entries.userClickDisclosure(c.collapse);
        if (c.view == View::Formats && c.row == 3) entries.userClickRow(1);
        if (c.row >= 0) entries.userClickRow(c.row);
        pickView(View::ByGroup);
        pickView(c.view);
        EXPECT_EQ(label("stWebLink").visible(), c.link) << viewList(c.view) << " " << c.row;
        if (c.link) {
            EXPECT_EQ(window().mWebLink, browser::webBase() + c.path) << viewList(c.view);
        }
    }
}

TEST_F(ViewSwitch, TheSeparatorChangesNothing) {
    pickView(View::Formats);
    list("lsFormats").userClickRow(1);
    auto snapshot = [this] {
        std::string s = std::to_string(selector().listIndex()) + window().mWebLink +
                        (window().focus() ? window().focus()->name() : "-") +
                        std::to_string(triangle().value()) + std::to_string(triangle().enabled());
        for (const auto& c : window().controls())
            s += c->visible() ? '1' : '0';
        return s;
    };
    const std::string before = snapshot();
    pickView(browser::separatorRow);
    EXPECT_EQ(snapshot(), before);
    pickView(View::Formats); // the view on show: no switch
    EXPECT_EQ(snapshot(), before);
    // A switch to row 2 however it came about does nothing either.
    app().dispatch([this] { selector().setListIndex(browser::separatorRow); });
    EXPECT_EQ(selector().listIndex(), browser::separatorRow);
    EXPECT_EQ(snapshot().substr(1), before.substr(1));
}

TEST_F(ViewSwitch, ArrowKeysInTheSelectorStepOverTheSeparator) {
    pickView(View::ByName);
    window().setFocus(&selector());
    key(fw::Chr(fw::keys::Down));
    EXPECT_EQ(selector().listIndex(), browser::selectorRow(View::Constants));
    EXPECT_TRUE(list("lsConstants").visible());
    window().setFocus(&selector());
    key(fw::Chr(fw::keys::Up));
    EXPECT_EQ(selector().listIndex(), browser::selectorRow(View::ByName));
}

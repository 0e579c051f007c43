#pragma once
// The main window of dorv: the Triplet page (Count box, Count button, pick
// box, memo), the Matrix page (the draw and a pick as two cards of ball
// pictures with one picture per complete line) and the CSV page (the winner
// table under its header), the menus, the status bar and the timer.
//
// The window keeps its own copy of the settings in members named like the
// fields of SharedSettings; its runs take those copies. The controls are
// members of the form; the pictures come from gui/ball_pictures.h.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "board/manage_file.h"
#include "board/manage_settings.h"
#include "board/texts.h"
#include "gui/winner_sections.h"
#include "passes/pass_options.h"
#include "passes/unbroken_line.h"
#include "platform/files.h"
#include "runs/optional.h"
#include "vcl/form.h"
#include "vcl/header_control.h"
#include "vcl/image.h"
#include "vcl/menu.h"
#include "vcl/page_control.h"
#include "vcl/status_bar.h"
#include "vcl/std_controls.h"
#include "vcl/string_grid.h"
#include "vcl/timer.h"

class DorvMask;

class TForm1 : public vcl::TForm {
  public:
    // Builds the form with its design values, then takes over SharedSettings,
    // loads the CSV page, checks the pick against the draw and opens on the
    // Matrix page (board started with "-i") or on the CSV page, placed by the
    // corner mode.
    TForm1();
    ~TForm1() override;

    // ---------------------------------------------------------------------
    // Components, as the form's design holds them.
    vcl::TMainMenu MainMenu1;
    vcl::TMenuItem File1{"&File"};
    vcl::TMenuItem Awakening1{"Awa&kening"};
    vcl::TMenuItem Count1{"&Count"};
    vcl::TMenuItem One1{"&One"};
    vcl::TMenuItem Two1{"&Two"};
    vcl::TMenuItem Three1{"Th&ree"};
    vcl::TMenuItem Four1{"Fo&ur"};
    vcl::TMenuItem Five1{"F&ive"};
    vcl::TMenuItem Six1{"&Six"};
    vcl::TMenuItem N1{"-"};
    vcl::TMenuItem Eight1{"&Eight"};
    vcl::TMenuItem CSV2{"CSV"};
    vcl::TMenuItem Exit1{"E&xit", vcl::ShortCut(vcl::VK_F3, 0)};
    vcl::TMenuItem Manage1{"&Manage"};
    vcl::TMenuItem Matrix1{"Matrix", vcl::ShortCut(vcl::VK_F7, 0)};
    vcl::TMenuItem Optional1{"Optional"};
    vcl::TMenuItem Preedit1{"&Preedit"};
    vcl::TMenuItem Window1{"&Window"};
    vcl::TMenuItem Center1{"Center"};
    vcl::TMenuItem Corner1{"Cor&ner"};
    vcl::TMenuItem CSV1{"CSV"};
    vcl::TMenuItem Diagonal1{"&Diagonal"};
    vcl::TMenuItem Height1{"&Height"};
    vcl::TMenuItem Large1{"La&rge", vcl::ShortCut(vcl::VK_F10, 0)};
    vcl::TMenuItem Matrix2{"Matrix"};
    vcl::TMenuItem Minimize1{"Minimi&ze"};
    vcl::TMenuItem Narrow1{"N&arrow"};
    vcl::TMenuItem Right1{"Ri&ght"};
    vcl::TMenuItem Small1{"Sma&ll"};
    vcl::TMenuItem Standard1{"S&tandard", vcl::ShortCut(vcl::VK_F5, 0)};
    vcl::TMenuItem Triplet1{"Triplet"};
    vcl::TMenuItem Under1{"Under"};
    vcl::TMenuItem Width1{"Width"};
    vcl::TMenuItem Help1{"&Help"};
    vcl::TMenuItem Version1{"&Version"};

    vcl::TPageControl PageControl1{this};
    vcl::TTabSheet TabSheet1{&PageControl1};  // "Triplet"
    vcl::TTabSheet TabSheet2{&PageControl1};  // "Matrix"
    vcl::TTabSheet TabSheet3{&PageControl1};  // "CSV"
    vcl::TPanel Panel1{&TabSheet1};
    vcl::TComboBox ComboBox1{&Panel1};
    vcl::TBitBtn BitBtn1{&Panel1};
    vcl::TEdit Edit1{&Panel1};
    vcl::TMemo Memo1{&TabSheet1};
    // The 91 pictures of the Matrix page: Image[n] is the form's ImageN
    // (entry 0 is not used). Roles: 1-40 the left card's balls, 41-48 the
    // line pictures, 49 the card frame, 50 the left FREE picture, 51-90 the
    // right card's balls, 91 the right FREE picture.
    std::array<vcl::TImage, 92> Image;
    vcl::THeaderControl HeaderControl1{&TabSheet3};
    vcl::TStringGrid StringGrid1{&TabSheet3};
    vcl::TStatusBar StatusBar1{this};
    vcl::TTimer Timer1;
    vcl::TImageList ImageList1;  // 41 balls of the left card, 0 the FREE picture
    vcl::TImageList ImageList2;  // the 8 line pictures and the card frame
    vcl::TImageList ImageList3;  // 41 balls of the right card

    // ---------------------------------------------------------------------
    // Command handlers: menus, Count button, keys, timer, resize, header,
    // tabs, status bar. Defined in gui/dorv_main_commands.cpp (the Awakening
    // command in gui/awakening_command.cpp); the constructor binds them to
    // their controls.
    void Awakening1Click(vcl::TObject* Sender);
    void One1Click(vcl::TObject* Sender);
    void Two1Click(vcl::TObject* Sender);
    void Three1Click(vcl::TObject* Sender);
    void Four1Click(vcl::TObject* Sender);
    void Five1Click(vcl::TObject* Sender);
    void Six1Click(vcl::TObject* Sender);
    void Eight1Click(vcl::TObject* Sender);
    void CSV2Click(vcl::TObject* Sender);
    void Exit1Click(vcl::TObject* Sender);
    void Manage1Click(vcl::TObject* Sender);
    void Matrix1Click(vcl::TObject* Sender);
    void Optional1Click(vcl::TObject* Sender);
    void Preedit1Click(vcl::TObject* Sender);
    void Center1Click(vcl::TObject* Sender);
    void Corner1Click(vcl::TObject* Sender);
    void CSV1Click(vcl::TObject* Sender);
    void Diagonal1Click(vcl::TObject* Sender);
    void Height1Click(vcl::TObject* Sender);
    void Large1Click(vcl::TObject* Sender);
    void Matrix2Click(vcl::TObject* Sender);
    void Minimize1Click(vcl::TObject* Sender);
    void Narrow1Click(vcl::TObject* Sender);
    void Right1Click(vcl::TObject* Sender);
    void Small1Click(vcl::TObject* Sender);
    void Standard1Click(vcl::TObject* Sender);
    void Triplet1Click(vcl::TObject* Sender);
    void Under1Click(vcl::TObject* Sender);
    void Width1Click(vcl::TObject* Sender);
    void Version1Click(vcl::TObject* Sender);
    void BitBtn1Click(vcl::TObject* Sender);
    void FormKeyUp(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void FormResize(vcl::TObject* Sender);
    void HeaderControl1SectionResize(vcl::THeaderControl* HeaderControl,
                                     vcl::THeaderSection* Section);
    void Memo1KeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void PageControl1Change(vcl::TObject* Sender);
    void StatusBar1Click(vcl::TObject* Sender);
    void Timer1Timer(vcl::TObject* Sender);
    // Ties every control's event to its handler (called by the constructor
    // once the design values stand), and unties them for the teardown.
    void bindCommands();
    void unbindCommands();
    // ---------------------------------------------------------------------

    // Runs started from the window. Each takes the window's settings, runs
    // its worker once, shows the result file, or keeps the worker's message
    // in errorText and writes it to "error.txt".
    bool startCount();    // the Count run; clears csvRun and quitBeforeFinding first
    bool startPreedit();  // the preedit passes only
    // The CSV winner table, then the CSV dialog with it. A click on the
    // dialog's file name puts the name of the table this run wrote into the
    // memo; afterwards resultFile names that table.
    bool startCsv();

    // The window's settings as a run's configuration and its passes take them.
    ManageSettings runSettings() const;
    PassOptions passOptions() const;

    // CSV page.
    bool loadCsvPage(const std::string& fileName);
    void copySectionWidths();
    // The fixed sections and the three automatic widths for `available`, in
    // that order, then copySectionWidths.
    void fitSections(std::int32_t available);

    // Count box.
    void fillCountBox();
    bool loadOptionLines();

    // Matrix page.
    std::string editText() const;
    void takeDigitRuns(const std::string& text);  // any length
    std::string pickFromDraw() const;
    bool placeLeftBall(std::int32_t number);
    bool placeRightBall(std::int32_t number, std::int32_t cardLeft);
    void showLeftCard();
    void clearRightCard(std::int32_t width);
    void showRightCard(std::int32_t width);
    void showCompleteLines(DorvMask& mask);
    void hideLinePictures();
    void addLinePicture(const UnbrokenLine& line);
    void arrangeLinePictures();
    void setMatrixCaption(const std::string& text);
    // The card frame centred on a page `width` wide, between the cards, shown.
    void showCardFrame(std::int32_t width);
    // The same on a page wide enough for the frame; hidden on a narrower one.
    void showCardFrameIfRoom(std::int32_t width);
    void layoutMatrixWide(std::int32_t width);
    void layoutMatrixNarrow(std::int32_t width);
    // The page's inner width: the client width less 8.
    std::int32_t pageWidth() const;

    // Window placement. The corner modes; any other mode centres the window.
    static constexpr std::int32_t CORNER_CENTER = 0;
    static constexpr std::int32_t CORNER_TOP_LEFT = 1;
    static constexpr std::int32_t CORNER_TOP_RIGHT = 2;
    static constexpr std::int32_t CORNER_BOTTOM_RIGHT = 3;
    static constexpr std::int32_t CORNER_BOTTOM_LEFT = 4;
    // The corner commands: `mode` becomes the corner mode of the window and of
    // SharedSettings, the window goes there at its size and its geometry is
    // recorded.
    void placeAtCorner(std::int32_t mode);
    void makeLarge();
    void makeNarrow();
    void standardLayout(bool reset);
    void toggleWidth();
    void toggleHeight();
    void placeByCornerMode();
    void storeGeometry();

    // Settings reload and cursor position.
    bool readManageFile();
    void applyManageFile();
    void showCursorPosition();

    // Status bar, memo and pages.
    void showFileName(const std::string& fileName);
    void showStatusFileName();
    bool showTextFile(const std::string& fileName);
    void showPage(std::int32_t index);

    // ---------------------------------------------------------------------
    // Own members. Mirrors of SharedSettings bear its field names.
    std::string watchedFile;
    bool freeAsStars = false;
    bool csvRun = false;
    bool keepDrawLine = false;
    WinnerSections headerWidths;  // the automatic header widths and their flags
    bool narrowLayout = false;
    bool keepDateLines = false;
    bool twoLineWho = false;
    bool preedit = false;
    bool quitBeforeFinding = false;
    bool sectionsResized = false;
    bool serialNames = false;
    bool shortLayout = false;
    bool showCursor = false;
    bool tripletPass = false;
    bool rightCardShown = false;
    bool overwrite = false;
    bool wideLayout = false;
    // Settings lines 12 and 14 to 18: mirrored for the timer's copy.
    bool autoEditWho = false;
    bool csvGeometryBox = false;
    std::int32_t csvLeft = 0;
    std::int32_t csvTop = 0;
    std::int32_t csvWidth = 0;
    std::int32_t csvHeight = 0;
    std::array<bool, 41> leftShown{};
    std::array<bool, 41> rightShown{};

    const std::string BINGO_CAPTION = "Bingo-5";
    const std::string DATE_CAPTION = "Date";
    const std::string ID_CAPTION = "ID";
    const std::string LINES_CAPTION = "Lines";
    const std::string MANAGE_TEXT = MANAGE_FILE_NAME;
    const std::string NAME_CAPTION = "Name";
    const std::string QP_CAPTION = "QP";
    const std::string RES_NUMBER_CAPTION = "Res-number";
    const std::string plainCaption = "dorv";
    static constexpr bool KEEP_SIZE = false;
    static constexpr bool STANDARD_SIZE = true;
    const std::string KIVUR_TEXT = KIVUR_FILE;
    const std::string CLOSE_TEXT = ::CLOSE_TEXT;
    const std::string EMPTY = "";
    const std::string FREE_MARK = "**";
    const std::string BLANK = " ";
    const std::string ROW_MARK = " /";
    const std::string END_MARK = " //";
    const ManageLines MANAGE_DEFAULTS = manageDefaults();
    const std::array<std::string, 10> NUMBER_TEXTS = {"21", "22", "23", "24", "25",
                                                      "26", "27", "28", "29", "30"};
    const std::string TARVIK_TEXT = TEMPLATE_FILE;
    const std::string CR_LF = "\r\n";
    std::int32_t linePictureCount = 0;
    std::int32_t comboCount = 0;
    std::int32_t countMode = 0;
    std::int32_t csvRows = 0;
    std::int32_t nextLineLeft = 0;
    platform::FileStamp manageFileAge;  // the watched file's age, missing when it is
    std::int32_t cornerMode = 0;
    OPTIONAL_CODE oc;
    std::map<std::string, std::string> successorMap;
    std::string errorText;
    std::string whoFile;
    std::string manageFile = MANAGE_FILE_NAME;  // replaced by the batch run's path
    std::string matrixCaption;
    std::string excludeFile;
    std::string optionalFile = OPTIONAL_FILE;
    std::string pickLine;
    std::string statusFileName;
    std::string resultFile;
    std::string drawLine;
    std::array<std::string, 12> pickCells;
    std::array<std::string, 12> drawCells;
    ManageLines manageLines;
    vcl::TImage* cardFrame = nullptr;
    std::array<vcl::TImage*, 41> leftBalls{};
    std::array<vcl::TImage*, 8> linePictures{};
    std::array<vcl::TImage*, 41> rightBalls{};
    std::array<vcl::TImage*, 9> shownLines{};

    static constexpr std::int32_t CSV_PAGE_ROWS = 34;

  private:
    // The form's design: every component with its design values and events.
    void createComponents();
    void createMenu();
    void createPictures();
    // Construction after the design, in the order the window takes its values.
    void takeOverSettings();
    void checkOpeningPick();
};

// The one main window, set by Application.CreateForm before its constructor
// body runs. Only the program entry (gui/program_entry.h) uses it: the
// dialogs reach the window through SharedSettings and the settings file.
extern TForm1* Form1;

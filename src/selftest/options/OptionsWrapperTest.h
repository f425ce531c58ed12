#pragma once
// The demonstration of the developer options window: a process-wide record of every kind of
// option the window edits (Boolean, integers, Int64, Extended, strings, an enumeration, named
// and unnamed sets, a date), bound by name, shown by the window's "Exemple" button.
//
//   TOptionsWrapperTest w;
//   if (w.AfficherOptionsModal(QStringLiteral("Jeux de tests"), false) == mrOk) w.Valider();
//
// Threads: the user-interface thread only.
//
// `selftest/options` is the developer options window (`TSXFicheParametrageSarvex`): the options of
// one or several option wrappers in four columns, a value that is not its default in bold, a
// Boolean toggled by a double-click and any other kind asked in a small dialog
// (`TFrameDeSaisieDiverse`, refusing a text that does not read and saying so), the selected options
// or all of them reset, the wrapper's file saved or deleted (a file that cannot be written is
// said). Modeless ("Options dynamiques") it owns its wrappers and writes every change into the
// program's records at once; modal, as the demonstration's "Exemple" (`TOptionsWrapperTest` over
// `TypeTestOptionsParametrables`), it changes only the wrapper's trees, written back when it
// answers "Ok". The option records are read at start-up
// (`app/demarrage/OptionsDeveloppeurDemarrage.h`): "Options Librairies.xml" first, since the
// program's debug switches and the course grids' colours follow its `debug` switch (the grids' file
// is read only in debug), then "Options CommunProduits.xml"; the common record's `SMS` section
// (`TypeOptionsSMS`) is the one the SMS client of the mail floor is to read.

#include "runtime/options/OptionsWrapper.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };

const TTypeInfo* TypeInfoEnumPourTest();
// A set of TypeEnumPourTest in one byte, member n at bit n.
const TTypeInfo* TypeInfoSetOfPourTest();

struct TypeTestOptionsParametrables
{
    bool NotreBool = false;
    int32_t NotreInt = 3;
    struct
    {
        QString MaChaine = QStringLiteral("Yep");
        TypeEnumPourTest MonEnum = TypeEnumPourTest::Deux;
        // A set of seven bytes without names: the weeks 1 to 52.
        std::array<uint8_t, 7> MesSemaines = SemainesDeLAnnee();
        uint32_t UnCardinal = 1500;
        int64_t UnInt64 = 99999999999;
        long double UnExtended = 3.14159265358979323846L;
    } MesOptions;
    struct
    {
        uint8_t TonSetOfType = (1u << uint8_t(TypeEnumPourTest::Un)) | (1u << uint8_t(TypeEnumPourTest::Quatre));
        // A set of four bytes without names: the members 1, 2, 3, 8 and 9.
        std::array<uint8_t, 4> TonSetOfNonType{0x0E, 0x03, 0, 0};
        TDateTime UneDate = EncodeDate(2001, 11, 5);
    } TesOptions;

    static std::array<uint8_t, 7> SemainesDeLAnnee();
};

// The process-wide record, a copy of the defaults until the window changes it.
TypeTestOptionsParametrables& OptionsTestParametrables();

class TOptionsWrapperTest : public TOptionsWrapper
{
public:
    TOptionsWrapperTest();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperTest"); }

    // Offers to read the saved file (FromFile), then shows the window modally on this wrapper
    // under ATitre, with the "Exemple" button when AAvecDemo; its modal result. The record is
    // not written back here: the caller does it on mrOk (Valider).
    int32_t AfficherOptionsModal(const QString& ATitre, bool AAvecDemo, QWidget* AParent = nullptr);

protected:
    void BindOptions(TypeModeLiaison AMode) override;
};

} // namespace orv

/*
 * Ties each kind of exported data to its settings keys and runs the combo box that picks one. A
 * single table feeds both key lookups and the list, so the table's order is also the list's order.
 * Init fills FGenres in step with the combo box entries, which lets an item index serve as an
 * index into FGenres. A choice in the list goes through ChoixGenre, which runs the owner's
 * handlers around the change, while SetGenreDonnees changes the kind with FInitialisation set so
 * that ChoixGenre returns at once.
 */
#include "screens/impression/ical/FrameGenreDonnees.h"

#include "screens/impression/ical/Messages.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>

#include <algorithm>
#include <array>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

struct TGenreExportIcal
{
    G Genre;
    const char16_t* CleManuelle;
    const char16_t* CleAutomatique;
};

// The kinds in the order of the list; the students last, offered on a base managed by students.
constexpr std::array<TGenreExportIcal, 4> GenresExportIcal{{
    {G::ProfesseurImp, u"ImpEnseignantIcal", u"ImpEnseignantAutoIcal"},
    {G::ClasseImp, u"ImpDiplomeIcal", u"ImpDiplomeAutoIcal"},
    {G::SalleImp, u"ImpSalleIcal", u"ImpSalleAutoIcal"},
    {G::EleveImp, u"ImpEtudiantIcal", u"ImpEtudiantAutoIcal"},
}};

// A kind without its own case, teachers included, gets the teachers' label, so a kind added to the
// table needs a case here too.
QString LibelleGenre(G AGenre)
{
    switch (AGenre) {
    case G::ClasseImp: return LoadResString(ExportIcalDialogues_RS_Promotion);
    case G::SalleImp: return LoadResString(ExportIcalDialogues_RS_Salles);
    case G::EleveImp: return LoadResString(ExportIcalDialogues_RS_Etudiants);
    default: return LoadResString(ExportIcalDialogues_RS_Enseignants);
    }
}

} // namespace

// ClasseImp with AAutomatique true gives "ImpDiplomeAutoIcal", with false "ImpDiplomeIcal".
QString CleExportIcalDeGenre(TypeGenreRessourceGrilleImp AGenre, bool AAutomatique)
{
    for (const TGenreExportIcal& g : GenresExportIcal)
        if (g.Genre == AGenre)
            return QString::fromUtf16(AAutomatique ? g.CleAutomatique : g.CleManuelle);
    // The fallback is the first row, which therefore has to stay the teachers' one.
    return QString::fromUtf16(AAutomatique ? GenresExportIcal[0].CleAutomatique : GenresExportIcal[0].CleManuelle);
}

// Both keys of a row lead to the same kind, so the result no longer tells a manual key from an
// automatic one.
TypeGenreRessourceGrilleImp GenreDeCleExportIcal(const QString& ACle)
{
    for (const TGenreExportIcal& g : GenresExportIcal)
        if (ACle == QStringView(g.CleManuelle) || ACle == QStringView(g.CleAutomatique))
            return g.Genre;
    return G::ProfesseurImp;
}

TFrameGenreDonnees::TFrameGenreDonnees(QWidget* AParent) : TSXSkinFrame(AParent)
{
    setObjectName(QStringLiteral("FrameGenreDonnees"));
    resize(380, 30);
    LabelGenre = new QLabel(this);
    LabelGenre->setObjectName(QStringLiteral("LabelGenre"));
    LabelGenre->setGeometry(8, 6, 130, 20);
    // The frame, as Qt parent, destroys the combo box, hence the release of the owning pointer.
    CBGenre = FairePossede<TSXbsSkinComboBox>(this).release();
    CBGenre->setObjectName(QStringLiteral("CBGenre"));
    CBGenre->setGeometry(140, 4, 200, 22);
    CBGenre->OnChange = [this] { ChoixGenre(); };
}

TFrameGenreDonnees::~TFrameGenreDonnees() = default;

void TFrameGenreDonnees::Init(TProcGenre AProcPreGenreDonnees, TProcGenre AProcPostGenreDonnees, bool AGestionParEleves)
{
    FProcPreGenreDonnees = std::move(AProcPreGenreDonnees);
    FProcPostGenreDonnees = std::move(AProcPostGenreDonnees);
    LabelGenre->setText(TxtOuDefaut(u"EcrExportTypeDonnees", QStringLiteral("Type de données")) + QStringLiteral(" : "));
    FGenres.clear();
    FInitialisation = true;
    CBGenre->clear();
    for (const TGenreExportIcal& g : GenresExportIcal) {
        if (g.Genre == G::EleveImp && !AGestionParEleves)
            continue;
        FGenres.push_back(g.Genre);
        CBGenre->InitAddStrComboBox(LibelleGenre(g.Genre));
    }
    FInitialisation = false;
    // Runs the current kind through the new list: with students chosen and AGestionParEleves
    // false, FGenres holds three kinds, the search fails and teachers are shown at index 0.
    SetGenreDonnees(FGenreDonnees);
}

void TFrameGenreDonnees::SetGenreDonnees(TypeGenreRessourceGrilleImp AGenre)
{
    const auto it = std::find(FGenres.begin(), FGenres.end(), AGenre);
    // Before Init every kind is kept; afterwards only the offered ones.
    FGenreDonnees = (it != FGenres.end() || FGenres.empty()) ? AGenre : G::ProfesseurImp;
    // Searched again because the kind may just have become teachers; before Init the list is empty
    // and the index is -1.
    const auto courant = std::find(FGenres.begin(), FGenres.end(), FGenreDonnees);
    FInitialisation = true;
    CBGenre->SetItemIndex(courant == FGenres.end() ? -1 : int(courant - FGenres.begin()));
    FInitialisation = false;
}

void TFrameGenreDonnees::ChoixGenre()
{
    if (FInitialisation)
        return;
    const int index = CBGenre->ItemIndex();
    // Choosing the kind already current runs neither handler.
    if (index < 0 || index >= int(FGenres.size()) || FGenres[size_t(index)] == FGenreDonnees)
        return;
    // The first handler still reads the old kind through GenreDonnees(), the second one the new
    // kind.
    if (FProcPreGenreDonnees)
        FProcPreGenreDonnees();
    FGenreDonnees = FGenres[size_t(index)];
    if (FProcPostGenreDonnees)
        FProcPostGenreDonnees();
}

} // namespace orv

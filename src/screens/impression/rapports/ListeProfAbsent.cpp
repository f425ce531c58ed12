/*
 * Keeps one record per teacher in FLignes, in the order received, and sorts only FOrdre, a list of
 * indexes into it. Actualiser decides which rows show, masks the editors, sorts, then lays out.
 * Until its first call every row counts as hidden, so no rank is valid. Methods taking a rank go
 * through Ligne, and ticks and weeks are read from the controls themselves, so Absents reflects
 * their state at that moment.
 */
#include "screens/impression/rapports/ListeProfAbsent.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr int32_t KHauteurLigne = 24;
constexpr int32_t KLargeurNom = 125;

} // namespace

struct TListeProfAbsent::TLigne
{
    TEnseignantDesCours Enseignant;
    bool EstInvisible = true;
    TSXSkinCheckBox* Case = nullptr;        // owned by the list
    TSXSkinCustomDomaine* Editeur = nullptr; // owned by the list
};

TListeProfAbsent::TListeProfAbsent(std::vector<TEnseignantDesCours> AEnseignants, QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("ListeProf"));
    for (TEnseignantDesCours& e : AEnseignants) {
        TLigne l;
        // The parent widget deletes the control; release hands it over and the row keeps a plain
        // pointer.
        l.Case = FairePossede<TSXSkinCheckBox>(this).release();
        l.Case->setObjectName(QStringLiteral("CaseProf%1").arg(e.Numero));
        l.Case->SetCaption(e.Nom);
        l.Case->SetChecked(true);
        l.Editeur = FairePossede<TSXSkinCustomDomaine>(this).release();
        l.Editeur->setObjectName(QStringLiteral("DomaineProf%1").arg(e.Numero));
        l.Editeur->SetDomaine(TypeDomaine(TypeDomaine::Masque));
        l.Editeur->SetCellHint(true);
        // Moved last, because the number and name are read from e above.
        l.Enseignant = std::move(e);
        FLignes.push_back(std::move(l));
    }
    for (size_t i = 0; i < FLignes.size(); ++i)
        FOrdre.push_back(i);
}

// Defined here, where TLigne is complete: the header only declares it, and destroying the vector
// needs its definition.
TListeProfAbsent::~TListeProfAbsent() = default;

void TListeProfAbsent::Actualiser(const TypeDomaine& APeriode,
                                  const std::function<bool(const TEnseignantDesCours&)>& APresent)
{
    for (TLigne& l : FLignes) {
        l.EstInvisible = !APresent(l.Enseignant);
        l.Editeur->SetDomaineMasque(APeriode);
    }
    // Visible rows must form the front of FOrdre, since Ligne relies on it. Namesakes keep the
    // relative order they had before the call.
    std::stable_sort(FOrdre.begin(), FOrdre.end(), [this](size_t A, size_t B) {
        const TLigne& a = FLignes[A];
        const TLigne& b = FLignes[B];
        if (a.EstInvisible != b.EstInvisible)
            return !a.EstInvisible;
        return AnsiCompareStr(a.Enseignant.Nom, b.Enseignant.Nom) < 0;
    });
    Disposer();
}

void TListeProfAbsent::Disposer()
{
    int32_t y = 0;
    for (const size_t i : FOrdre) {
        const TLigne& l = FLignes[i];
        l.Case->setVisible(!l.EstInvisible);
        l.Editeur->setVisible(!l.EstInvisible);
        if (l.EstInvisible)
            continue;
        l.Case->setGeometry(2, y + 3, KLargeurNom, 18);
        // At least 100 wide: a widget of 400 gives 269, one of 200 gives 100 rather than 69.
        l.Editeur->setGeometry(KLargeurNom + 4, y, std::max(width() - KLargeurNom - 6, 100), KHauteurLigne - 2);
        y += KHauteurLigne;
    }
    setMinimumHeight(y);
}

int32_t TListeProfAbsent::NombreVisibles() const
{
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigne& L) { return !L.EstInvisible; }));
}

const TListeProfAbsent::TLigne* TListeProfAbsent::Ligne(int32_t ARang) const
{
    // With Blanc hidden, Adam and Caron received in that order, FOrdre is 1, 2, 0: rank 1 gives
    // Adam, rank 3 exceeds the two visible rows and gives null.
    if (ARang < 1 || ARang > NombreVisibles())
        return nullptr;
    return &FLignes[FOrdre[size_t(ARang - 1)]];
}

const TEnseignantDesCours* TListeProfAbsent::Enseignant(int32_t ARang) const
{
    const TLigne* l = Ligne(ARang);
    return l ? &l->Enseignant : nullptr;
}

bool TListeProfAbsent::Selectionne(int32_t ARang) const
{
    const TLigne* l = Ligne(ARang);
    return l && l->Case->Checked();
}

void TListeProfAbsent::SetSelectionne(int32_t ARang, bool AValeur)
{
    if (const TLigne* l = Ligne(ARang))
        l->Case->SetChecked(AValeur);
}

TSXSkinCustomDomaine* TListeProfAbsent::Editeur(int32_t ARang) const
{
    const TLigne* l = Ligne(ARang);
    return l ? l->Editeur : nullptr;
}

// Also true when no row is visible.
bool TListeProfAbsent::AucunVisibleSelectionne() const
{
    for (int32_t r = 1; r <= NombreVisibles(); ++r)
        if (Selectionne(r))
            return false;
    return true;
}

std::vector<TEnseignantAbsent> TListeProfAbsent::Absents(const TypeDomaine& APeriode) const
{
    std::vector<TEnseignantAbsent> r;
    for (int32_t rang = 1; rang <= NombreVisibles(); ++rang) {
        const TLigne* l = Ligne(rang);
        // The editors start with every week set, so the period cuts the rest off here. A ticked
        // teacher left with no week is still returned.
        if (l->Case->Checked())
            r.push_back({l->Enseignant.Nom, l->Enseignant.Cours, l->Editeur->Domaine() & APeriode});
    }
    return r;
}

} // namespace orv

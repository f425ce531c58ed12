/*
 * Runs a catalogue of merge field families: a family answers for its own fields, and the catalogue
 * walks its families in list order. Menu filling passes one shared list through the families so
 * that end-of-menu items come after all the others. Tag replacement lends the recipient to one
 * field at a time, around a single call to the holder. Menus and holders receive plain pointers to
 * fields that the families still own.
 */
#include "mail/rubriques/Rubriques.h"

#include <QHash>

namespace orv {

bool TRubriques::GetValeur(const QString& ABalise, QString& AValeur) const
{
    // No recipient is set here: the field computes with the one it already holds, which is none
    // after InstancierBalises.
    const TRubriqueItem* i = GetItem(ABalise);
    AValeur = i ? i->GetValeur() : QString();
    return i != nullptr;
}

TypeMediaMessage TRubriques::GetMediaMessage() const
{
    // Read from the catalogue at each call, so a later change of medium is seen; the catalogue
    // must outlive the family.
    return FRubriquesCourrier->MediaMessage();
}

void TRubriques::FillMenu(IMenuRubriques& AMenu, std::vector<TRubriqueItem*>& AFin) const
{
    if (!FTitreMenu.isEmpty()) {
        AMenu.AjouterTitre(FTitreMenu);
    }
    // Submenus are the family's own: another family naming the same caption gets its own.
    QHash<QString, IMenuRubriques::TElement> sousMenus;
    for (int p = 0; p < NombreRubriqueItem(); ++p) {
        TRubriqueItem* i = Item(p);
        if (i->MenuFin()) {
            AFin.push_back(i);
            continue;
        }
        IMenuRubriques::TElement parent = IMenuRubriques::Racine;
        if (!i->SousMenu().isEmpty()) {
            auto s = sousMenus.find(i->SousMenu());
            if (s == sousMenus.end()) {
                // A submenu is created when its first field is met, which fixes its place. Fields
                // in submenus A, B, A give A then B, with two items in A.
                s = sousMenus.insert(i->SousMenu(), AMenu.AjouterSousMenu(i->SousMenu()));
            }
            parent = s.value();
        }
        AMenu.AjouterItem(parent, i->Libelle(), i);
    }
}

void TRubriques::FillListeBalises(QStringList& AListe) const
{
    const QString finPoint = QStringLiteral(".") + QChar(0x00BB);
    for (int p = 0; p < NombreRubriqueItem(); ++p) {
        const QString balise = Item(p)->BaliseAInserer();
        AListe.append(balise);
        // The checker reads a final period as the end of the word.
        if (balise.endsWith(finPoint)) {
            // "«Nom.»" is listed whole and again as "«Nom", without the period and closing mark.
            AListe.append(balise.left(balise.size() - 2));
        }
    }
}

void TRubriquesCourrier::Init(TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                              TypeMediaMessage AMediaMessage)
{
    // Families already in the list are left untouched here.
    FGenreDestinataire = AGenreDestinataire;
    FCategorie = ACategorie;
    FMediaMessage = AMediaMessage;
    FIsInit = true;
}

TRubriques* TRubriquesCourrier::Rubriques(int AIndex) const
{
    // An index out of range gives nullptr, so callers can probe without checking the count.
    return AIndex >= 0 && AIndex < NombreRubriques() ? FListRubriques[static_cast<size_t>(AIndex)].get() : nullptr;
}

void TRubriquesCourrier::FillMenu(IMenuRubriques& AMenu) const
{
    std::vector<TRubriqueItem*> fin;
    for (const Possede<TRubriques>& r : FListRubriques) {
        r->FillMenu(AMenu, fin);
    }
    // Without this test a menu with no end items would finish on a bare separator.
    if (!fin.empty()) {
        AMenu.AjouterSeparateur();
        for (TRubriqueItem* i : fin) {
            AMenu.AjouterItem(IMenuRubriques::Racine, i->Libelle(), i);
        }
    }
}

void TRubriquesCourrier::InstancierBalises(IBaliseInstanciable& AInstanciable, TDestinataire* ADestinataire) const
{
    for (const Possede<TRubriques>& r : FListRubriques) {
        for (int p = 0; p < r->NombreRubriqueItem(); ++p) {
            TRubriqueItem* i = r->Item(p);
            i->SetDestinataire(ADestinataire);
            // The recipient goes back to none even when the holder raises.
            struct TRemise
            {
                TRubriqueItem* I;
                // Runs at the end of each turn of the loop, so no field keeps a pointer to a
                // recipient that may be destroyed later.
                ~TRemise() { I->SetDestinataire(nullptr); }
            } remise{i};
            AInstanciable.ChercheEtRemplaceBalise(*i);
        }
    }
}

void TRubriquesCourrier::RemplirListeBalises(QStringList& AListe) const
{
    for (const Possede<TRubriques>& r : FListRubriques) {
        r->FillListeBalises(AListe);
    }
}

} // namespace orv

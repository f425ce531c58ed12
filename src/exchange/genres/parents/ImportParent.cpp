/*
 * Imports parents line by line, writing each one to the base as soon as its line is validated. The
 * fields come from the shared TChampsImportResponsable, which also fills the record; this class
 * decides between creating and modifying, stores the result and counts it. A line matches an
 * existing parent by name and first name, and only when exactly one parent bears them.
 */
#include "exchange/genres/parents/ImportParent.h"

#include "data/acces/EnveloppesPersonnes.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/parents/Messages.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportParent, TImportOV)

std::vector<uint32_t> ParentsDeNomEtPrenom(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom)
{
    // The mask fills just the first two parts of the index, so parents of the same name who differ
    // by address or civility are all returned.
    TypeResponsable masque;
    masque.Nom = ANom;
    masque.Prenoms = APrenom;
    return ABase.XiResponsable()->IndexParNomPrenomAdresseEtCivilite()->TrouverNumeros(masque, 2);
}

TImportParent::TImportParent() = default;

TImportParent::~TImportParent() = default;

void TImportParent::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    // The import takes ownership of the fields while FChamps keeps pointers to them, which
    // ValiderTuple reads later.
    for (Possede<TChampImportExport>& champ : FChamps.Declarer(QString(), false, EstVersionItalienne()))
        AjouterChamp(std::move(champ));
}

void TImportParent::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
}

// Empty because ValiderTuple has already stored each line: nothing is left to transfer.
void TImportParent::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&) {}

bool TImportParent::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                 const TypeHandlerImportExport& AHandlerErreur)
{
    // Leaves before Porter, which may create reference values in the base even when the parent
    // itself is not stored.
    if (EnSimulation())
        return true;
    const std::vector<uint32_t> homonymes = ParentsDeNomEtPrenom(Base(), FChamps.Nom->Val(), FChamps.Prenom->Val());
    // None or several homonyms both lead to a creation: with two parents "Martin Paul" the line
    // cannot tell which one it means, so neither is touched.
    const bool existe = homonymes.size() == 1;
    TypeResponsable r;
    if (existe) {
        if (!Base().XiResponsable()->TryGet(homonymes.front(), r))
            return RefuserLigne(CodeImportParentRefuse, QString(), ANumeroLigne, AHandlerErreur);
    } else {
        // The defaults go in first, then the names, which Porter does not write.
        Base().XiResponsable()->InitialiserArticle(r);
        r.Nom = FChamps.Nom->Val();
        r.Prenoms = FChamps.Prenom->Val();
    }
    bool modifie = false;
    const TStatut porte = FChamps.Porter(
        Contexte(), ACorrespondance, r, [this](const TypeReponseRecherche& R) { CompterCreation(R.CleRapport, R.Cree); },
        modifie);
    // r is a local copy, so the parent in the base keeps its former values although r may be
    // partly filled.
    if (!porte)
        return RefuserLigne(CodeImportParentRefuse, LoadResString(GenresParents_RS_ModificationRefusee).arg(porte.Message()),
                            ANumeroLigne, AHandlerErreur);
    if (!existe) {
        // The new parent takes the line's values at once: a homonym then differs from the
        // parents of its name by its address or civility, which the parents' table keeps unique.
        const TStatutOu<uint32_t> creation = TEnveloppesResponsable::CreerSurModele(Base(), r);
        if (!creation)
            return RefuserLigne(CodeImportParentRefuse, LoadResString(GenresParents_RS_CreationRefusee).arg(r.Nom),
                                ANumeroLigne, AHandlerErreur);
        AjouterCreationEntite(cles_rapport::Responsable, true);
        if (FMarquageParentCree)
            FMarquageParentCree(creation.Valeur());
        return true;
    }
    // An unchanged line is accepted without a write and without counting as a modification.
    if (!modifie)
        return true;
    if (const TStatut s = TEnveloppesResponsable::Modifier(Base(), homonymes.front(), r); !s)
        return RefuserLigne(CodeImportParentRefuse, LoadResString(GenresParents_RS_ModificationRefusee).arg(s.Message()),
                            ANumeroLigne, AHandlerErreur);
    AjouterModificationEntite(cles_rapport::Responsable, true);
    return true;
}

} // namespace orv

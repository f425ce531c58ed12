/*
 * Resolves a subject to its number from a label and code, or from an identifier first, and creates
 * it when none answers. The identifier path falls back on the label path, then writes the
 * identifier on a subject that path has just created. ChercherMatiere holds the matching rule and
 * changes nothing.
 */
#include "exchange/ov/recherche/RechercheMatieres.h"

#include "domain/matieres/Matiere.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <vector>

namespace orv {

using recherche::MemeTexte;

namespace {

uint32_t ChercherMatiere(TXiMatiere* AMatieres, const QString& ALibelle, const QString& ACode)
{
    TypeMatiere masque;
    masque.Libelle = ALibelle;
    masque.CodeMatiere = ACode;
    // Level 2 compares label and code. With no code given, a subject that has no code is therefore
    // preferred to the others of that label.
    if (const uint32_t numero = AMatieres->FIndexParLibelleEtCodeMatiere->TrouverNumero(masque, 2); numero != 0)
        return numero;
    // A code that matches nothing must not fall back on the label, or the line would get a subject
    // bearing another code.
    if (!ACode.isEmpty())
        return 0;
    // Level 1 compares the label alone. If the label exists with codes A and B, two numbers come
    // back, the answer is 0 and the caller creates a subject without code.
    const std::vector<uint32_t> homonymes = AMatieres->FIndexParLibelleEtCodeMatiere->TrouverNumeros(masque, 1);
    return homonymes.size() == 1 ? homonymes.front() : 0;
}

} // namespace

TypeReponseRecherche TrouverOuCreerMatiere(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                           const QString& ACode)
{
    const QString libelle = ALibelle.trimmed();
    const QString code = ACode.trimmed();
    if (libelle.isEmpty())
        return {};
    TXiMatiere* matieres = AContexte.Base.XiMatiere();
    if (const uint32_t numero = ChercherMatiere(matieres, libelle, code); numero != 0)
        return recherche::Trouve(numero);
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Matiere,
        [&](uint32_t& ANumero) { ANumero = DonnerServiceMatiere(AContexte.Base.ListeProxies())->Creer(libelle, code); },
        [&] { return matieres->NumeroArticleDeLibelleEtCodeMatiere(libelle, code); });
    if (reponse.Cree && AContexte.Extraction != nullptr)
        AContexte.Extraction->MarquerMatiereExtraite(reponse.Numero);
    return reponse;
}

TypeReponseRecherche TrouverOuCreerMatiereParIdentifiant(const TContexteRechercheImport& AContexte,
                                                         const QString& ALibelle, const QString& ACode,
                                                         const QString& AIdentifiant)
{
    const QString identifiant = AIdentifiant.trimmed();
    if (identifiant.isEmpty())
        return TrouverOuCreerMatiere(AContexte, ALibelle, ACode);
    // This record serves as search key first; the label and code compared below are those of the
    // subject found.
    TypeMatiere matiere;
    matiere.Identifiant = identifiant;
    if (const uint32_t numero = AContexte.Base.XiMatiere()->FIndexParIdentifiant->TrouverArticle(matiere, 1);
        numero != 0) {
        // One agreeing field is enough. A line with a new label but the subject's own code is
        // accepted; it is turned away when both differ.
        const bool contradiction = !ALibelle.trimmed().isEmpty() && !MemeTexte(ALibelle, matiere.Libelle) &&
                                   !MemeTexte(ACode, matiere.CodeMatiere);
        return contradiction ? TypeReponseRecherche{} : recherche::Trouve(numero);
    }
    if (ALibelle.trimmed().isEmpty())
        return {};
    TypeReponseRecherche reponse = TrouverOuCreerMatiere(AContexte, ALibelle, ACode);
    // A subject found by its label does not receive the identifier; only a new one does.
    if (reponse.Cree)
        reponse.Statut = recherche::Appeler([&] {
            DonnerServiceMatiere(AContexte.Base.ListeProxies())->ModifierIdentifiant(reponse.Numero, identifiant);
        });
    return reponse;
}

} // namespace orv

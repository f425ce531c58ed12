/*
 * Answers the subject list screen in place of the application: what it replies comes from public
 * fields that a test fills, and what it is asked goes to the base or to a text journal. The
 * table's callbacks read those fields at each call, so a test may change them while the screen
 * lives. They hold this object's address, so the world must outlive any context it has filled.
 * Creations and edits go through CreerCS and ModifierCS on the same base that the subject context
 * was built from. Choices and inputs open no dialog; they reply from a field or with false.
 */
#pragma once
// For tests and benches only: the subject list screen's world over an empty base built in code,
// recording what it is asked (Journal) and writing the base through its subject services ("Pris"
// is refused as a name or a code), the table's visibility and sub-families set by the test, the
// columns it is told to hide hidden when the list applies its settings.
//
//   test::TMondeListeMatieresEssai M;
//   M.Cachees = {QStringLiteral("ColMatiereCode")};

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/matieres/Matiere.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace orv::test {

// Journal, Cumuls, FamillesCumul and RangsFamille are inherited from the host; what is declared
// here concerns the subject list alone.
class TMondeListeMatieresEssai : public THoteEcranEssai<IMondeListeMatieres>
{
    using Col = TypeColonneMatiere;

public:
    TMondeListeMatieresEssai() { JournaliserSaisies = true; }
    const TContexteMatieres& Matieres() override { return C; }
    void RenseignerContexteTable(TContexteAffichageListeMatiere& AContexte) override
    {
        // Visibility is looked up at each call rather than copied, so BasculerVisibilite takes
        // effect without filling the context again.
        AContexte.MatiereVisible = [this](uint32_t N) { return Visibles.count(N) != 0; };
        // A family's number is its identifier here, so a test can use one value for both.
        AContexte.NumeroFamilleDIdent = [](uint32_t AIdent) { return AIdent; };
        // Family 0 has no sub-families. For another family the answer depends on the subject only:
        // with SousFamilles[7] = {1, 2}, subject 7 gives {1, 2} whatever the family. A subject
        // without an entry gets an empty one, which gives an empty list.
        AContexte.SousFamillesDElement = [this](uint32_t AFamille, uint32_t AMatiere) {
            return AFamille == 0 ? std::vector<uint32_t>{} : SousFamilles[AMatiere];
        };
        AContexte.NomSousFamille = [](uint32_t S) { return QStringLiteral("Rubrique %1").arg(S); };
        AContexte.TexteSousFamilles = [](uint32_t, uint32_t) { return QString(); };
        AContexte.CopieUtilisateurExiste = [](uint32_t) { return true; };
        AContexte.CopieGroupeExiste = [](uint32_t) { return true; };
        AContexte.RubriqueDeployee = [](uint32_t) { return true; };
    }
    bool Droit(TypeDroitListeMatiere ADroit) override { return Droits.count(ADroit) != 0; }
    TypeColonneMatiere ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneMatiere AColonne) override { Tri = AColonne; }
    void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) override
    {
        // The shown columns are only recorded for the test to compare; the sort column is left as
        // it was.
        AfficheesPourImpression = AColonnesAffichees;
    }
    bool CodeMatiereFacultatif() override { return CodeFacultatif; }
    bool AvecCoefficients() override { return Coefficients; }
    std::vector<TFamilleMatiereListe> FamillesMatieres() override { return Familles; }
    TEnsembleColonnesLignes ColonnesVisibles() override
    {
        // This set is fixed and ignores Cachees: a column named there is still listed here and is
        // hidden only by AppliquerColonnes.
        return {Col::ColMatiereCouleur, Col::ColMatiereCode, Col::ColMatiereLibelle, Col::ColMatiereFamille,
                Col::ColMatiereMHH, Col::ColMatiereLibelleLong, Col::ColMatiereVisible};
    }
    // The catalogue of the test hides the columns it is told to.
    void AppliquerColonnes(TSXSkinListe& AListe) override
    {
        // Columns are only ever hidden here, so taking a name out of Cachees does not show its
        // column again on the next call.
        for (const QString& nom : Cachees)
            AListe.Liste()->AfficherColonneParNom(nom, false);
    }
    void PersonnaliserColonnes(TSXSkinListe&) override {}
    void ColonnesDeplacees(TSXSkinListe&) override { Journal << QStringLiteral("Deplacees"); }
    void LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero) override
    {
        Journal << QStringLiteral("Largeur:") + AListe.Liste()->NomColonne(ANumero);
    }
    // The texts typed, one per input; an input with nothing left is cancelled.
    bool SaisirReel(TOzMCustomAbstractList*, int32_t, int32_t, const QString&, double, double, TypeToucheDeValidation&,
                    double&) override
    {
        // The output value is left untouched, so a caller must not read it after this answer.
        return false;
    }
    bool ChoisirCouleur(TColor&) override { return false; }
    std::optional<int32_t> ChoisirLigne(const QString& ACaption, const QStringList& ALignes, const QRect&) override
    {
        Journal << QStringLiteral("Choix:") + ACaption;
        // Each call replaces the lines of the previous one, whereas the captions add up in the
        // journal.
        LignesOffertes = ALignes;
        return LigneChoisie;
    }
    bool ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t) override { return false; }
    bool ChoisirProprietaire(TSXSkinListe&) override { return false; }
    void ChoisirFamilleDansPopUp(const QPoint&, bool) override { Journal << QStringLiteral("PopUp"); }
    void BasculerVisibilite(uint32_t AMatiere) override
    {
        // erase returns the number of entries removed, which makes this a toggle: with {3}, a call
        // for 3 gives {}, and a second call gives {3} again.
        if (!Visibles.erase(AMatiere))
            Visibles.insert(AMatiere);
    }
    // The services write the base; "Pris" is refused as a name or a code.
    uint32_t CreerMatiere(const QString& ACode, const QString& ALibelle) override
    {
        // Journalled before the refusal is decided, so a refused creation leaves its trace too;
        // code "MA" and name "Maths" give "Creer:MA|Maths".
        Journal << QStringLiteral("Creer:%1|%2").arg(ACode, ALibelle);
        // Zero is the answer for a refusal, and the base is not touched.
        if (ALibelle == QStringLiteral("Pris"))
            return 0;
        TypeMatiere m;
        // The record is initialised before the two typed fields are set, so that initialising
        // cannot overwrite them.
        F.Base->XiMatiere()->InitialiserArticle(m);
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        return F.Base->XiMatiere()->CreerCS(m);
    }
    bool ModifierTexte(uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur) override
    {
        if (AValeur == QStringLiteral("Pris"))
            return false;
        // The whole record is read, one field replaced and the record written back, which keeps
        // the other fields. A field that matches no branch is written back unchanged and still
        // answers true.
        TypeMatiere m = F.Base->XiMatiere()->Get(AMatiere);
        if (AChamp == TypeChampMatiere::Code)
            m.CodeMatiere = AValeur;
        else if (AChamp == TypeChampMatiere::Libelle)
            m.Libelle = AValeur;
        else if (AChamp == TypeChampMatiere::NomComplet)
            m.NomComplet = AValeur;
        F.Base->XiMatiere()->ModifierCS(AMatiere, m);
        return true;
    }
    bool ModifierValeur(uint32_t AMatiere, TypeValeurMatiere AChamp, int32_t AValeur) override
    {
        // The field is journalled by its enumeration number, for fields that the base does not
        // receive as well; only MaxHeuresHebdo is changed below.
        Journal << QStringLiteral("Valeur:%1=%2").arg(int(AChamp)).arg(AValeur);
        TypeMatiere m = F.Base->XiMatiere()->Get(AMatiere);
        if (AChamp == TypeValeurMatiere::MaxHeuresHebdo)
            m.MaxHeuresHebdo = uint32_t(AValeur);
        F.Base->XiMatiere()->ModifierCS(AMatiere, m);
        return true;
    }
    void MettreAJourTauxOccupation() override {}
    bool SupprimerMatieres(const std::vector<uint32_t>& AMatieres) override
    {
        // Only the number of subjects is recorded: the base keeps them, so their rows do not
        // vanish after this positive answer.
        Journal << QStringLiteral("Supprimer:%1").arg(AMatieres.size());
        return true;
    }

    // F, P and C must stay in this order: members are built in order of declaration, and C is
    // built from the base and the settings above it.
    TBaseEssaiVide F;
    TParametresUtilisateurEssai P;
    TContexteMatieres C{*F.Base, P, {}};
    // The three rights are granted at first; a test takes one away by erasing it from the set.
    std::set<TypeDroitListeMatiere> Droits{TypeDroitListeMatiere::Creation, TypeDroitListeMatiere::Modification,
                                           TypeDroitListeMatiere::Suppression};
    bool CodeFacultatif = false;
    // The list shows the coefficient column (apprenticeship-centre mode).
    bool Coefficients = false;
    // The host's settings of the list, under the names the tests use.
    bool& Cumul = this->Cumuls[TypeGenreFamilles::GF_Matieres];
    TypeColonneMatiere Tri = Col::ColMatiereLibelle;
    uint32_t& IdentFamille = this->FamillesCumul[TypeGenreFamilles::GF_Matieres];
    // The assignment yields the entry itself, so this line both sets the rank to 1 and binds the
    // name to it.
    uint32_t& RangFamille = this->RangsFamille[TypeGenreFamilles::GF_Matieres] = 1;
    std::vector<TFamilleMatiereListe> Familles;
    std::map<uint32_t, std::vector<uint32_t>> SousFamilles;
    // Empty at first, so no subject is visible until the test inserts its number.
    std::set<uint32_t> Visibles;
    QStringList Cachees;
    std::vector<QString> AfficheesPourImpression;
    // Without a value, ChoisirLigne returns an empty optional, that is, no line chosen.
    std::optional<int32_t> LigneChoisie;
    QStringList LignesOffertes;
};

} // namespace orv::test

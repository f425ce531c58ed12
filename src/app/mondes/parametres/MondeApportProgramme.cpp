/*
 * Gives the contribution dialog its access to the program: it finds the selected relations and
 * their teachers, proposes a starting value, sends the entered value to the service that matches
 * the kind of entry, then refreshes the lists. Data is read from the base received at
 * construction, whereas the selection and refreshes act on whichever list is current at the time
 * of the call. Changes return a TStatut for the dialog to examine. The waiting box is the one
 * thing kept between calls, from AfficherPatience to MasquerPatience.
 */
#include "app/mondes/parametres/MondeApportProgramme.h"

#include "business/relations/RelationRessourcesRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/temps/CustomTime.h"
#include "controls/socle/TypesBoiteMessage.h"

#include <memory>

namespace orv {

namespace {

// Bound to one base by reference, unlike a world that asks for the open base at each call: another
// base needs another object.
class TMondeApportProgramme final : public IMondeApport
{
public:
    explicit TMondeApportProgramme(TBaseXiOV& ABase) : FBase(ABase) {}
    QString OngletCourant() const override
    {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        return moteur ? moteur->DonnerIDAffichageCourant(1) : QString();
    }
    bool CFAActive() const override
    {
        const TBaseXiOV* base = &FBase;
        return base && base->ParametresConfiguration() && base->ParametresConfiguration()->FActivationCFA;
    }
    std::vector<uint32_t> RelationsSelectionnees() const override
    {
        // The genre of the current list is the index into the array of list details. A genre with
        // no list object counts as an empty selection, so the dialog has no relation to work on.
        const TypeInfosListe& infos = InfosListes()[size_t(GenreListeCourant())];
        return infos.FInfosListe ? infos.FInfosListe->GetSelectionTriee() : std::vector<uint32_t>();
    }
    uint32_t ProfesseurDeRelation(uint32_t ARelation) const override
    {
        return TRelationRessources::NumeroRessourceExistanteDeRelation(FBase, ARelation);
    }
    QString NomProfesseur(uint32_t AProfesseur) const override
    {
        const TBaseXiOV* base = &FBase;
        TypeRessource r;
        if (base && base->XiRessource() && base->XiRessource()->TryGet(AProfesseur, r))
            return r.Nom;
        // A teacher who can't be read is shown by number, so a message still points at someone:
        // 412 gives "412".
        return QString::number(AProfesseur);
    }
    TStatut ModifierApportAnnuelDuTableau(const std::vector<uint32_t>& AProfesseurs, int32_t ACentiemes) override
    {
        return ModifierApportAnnuelDuTableauViaService(FBase, AProfesseurs, ACentiemes);
    }
    // The kind of entry picks the service call, and V goes through without conversion. The service
    // share and its weekly form are two kinds of entry but write the same value, so they share a
    // branch. The switch has no default, which lets a compiler warn when a new kind is added
    // without a branch.
    TStatut ModifierQuotite(TypeGenreSaisie AGenre, uint32_t P, int32_t V) override
    {
        switch (AGenre) {
        case TypeGenreSaisie::GS_QuotiteProfesseur:
        case TypeGenreSaisie::GS_QuotiteHebdoProfesseur: return ModifierQuotiteServiceViaService(FBase, P, V);
        case TypeGenreSaisie::GS_QuotiteT1Professeur: return ModifierQuotiteT1ViaService(FBase, P, V);
        case TypeGenreSaisie::GS_QuotiteT3Professeur: return ModifierQuotiteT3ViaService(FBase, P, V);
        case TypeGenreSaisie::GS_NbMoisProfesseur: return ModifierNombreMoisDeTravailViaService(FBase, P, V);
        case TypeGenreSaisie::GS_T1MaxHebdoProfesseur: return ModifierQuotiteT1MaxHebdoViaService(FBase, P, V);
        case TypeGenreSaisie::GS_T1MaxCycleProfesseur: return ModifierQuotiteT1MaxCycleViaService(FBase, P, V);
        case TypeGenreSaisie::GS_QuotiteMensuelProfesseur: return ModifierQuotiteMensuelleViaService(FBase, P, V);
        // The module duration is not a teacher's share: nothing is written for it here and the
        // result is a success.
        case TypeGenreSaisie::GS_DureeApportModule: break;
        }
        return TStatut::Succes();
    }
    uint32_t NombreSemainesStatut(uint32_t AProfesseur) const override
    {
        const TBaseXiOV* base = &FBase;
        TypeRessource r;
        TypeStatutProfesseur s;
        // The order of the tests matters: the first TryGet fills r, whose status number the second
        // one uses. If a table, the teacher or the status is missing, the answer is 0 weeks, so a
        // caller that divides by it must test it first.
        if (base && base->XiRessource() && base->XiStatutProfesseur() && base->XiRessource()->TryGet(AProfesseur, r)
            && base->XiStatutProfesseur()->TryGet(r.NumeroStatut, s))
            return s.DomaineApplication.NombreSemaines();
        return 0;
    }
    // Three sources are tried in turn. The service share without CFA comes from the user's
    // settings, the number of months from the status settings, and the other kinds from the
    // default status record. The first two return their value as stored; the last converts it with
    // CentihourToMinute.
    int32_t ValeurInitiale(TypeGenreSaisie AGenre, bool ACFAActive) const override
    {
        const TBaseXiOV* base = &FBase;
        if (AGenre == TypeGenreSaisie::GS_QuotiteProfesseur && !ACFAActive) {
            const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base);
            return parametres ? parametres->ApportParDefautProfesseur() : 0;
        }
        if (AGenre == TypeGenreSaisie::GS_NbMoisProfesseur)
            return base && base->ParametresStatutProfesseur() ? base->ParametresStatutProfesseur()->NbMoisParDefaut() : 0;
        TypeStatutProfesseur s;
        TXiStatutProfesseur* statuts = base ? base->XiStatutProfesseur() : nullptr;
        // Without a readable default status there is nothing to propose, and the field starts at
        // 0.
        if (!statuts || !statuts->TryGet(statuts->NumeroDefaut(), s))
            return 0;
        switch (AGenre) {
        // Reached only with CFA active, since the first test has already answered this kind when
        // it is off.
        case TypeGenreSaisie::GS_QuotiteProfesseur: return TCustomTime::CentihourToMinute(s.Quotite);
        case TypeGenreSaisie::GS_QuotiteHebdoProfesseur: return TCustomTime::CentihourToMinute(s.QuotiteHebdomadaire);
        case TypeGenreSaisie::GS_QuotiteT1Professeur: return TCustomTime::CentihourToMinute(s.T1);
        case TypeGenreSaisie::GS_QuotiteT3Professeur: return TCustomTime::CentihourToMinute(s.T3);
        // The monthly share, the two T1 maxima and the module duration have no starting value in
        // the status and begin at 0.
        default: return 0;
        }
    }
    void AfficherPatience(const QString& ATexte) override
    {
        // The box is held in the member because it must stay on screen after this method returns,
        // while the changes run. If none could be made, the work goes on without it.
        FPatience = DonnerDialoguesApplication().CreerFichePatience(QString(), ATexte, false, false, false);
        if (FPatience)
            FPatience->Afficher();
    }
    void MasquerPatience() override
    {
        // Hidden before it is released. The test lets this be called when no box was shown, or
        // twice in a row.
        if (FPatience)
            FPatience->Masquer();
        FPatience.reset();
    }
    void RafraichirListeCourante() override { RafraichirAffichageCourant(true, false); }
    // Differs from RafraichirListeCourante in the second flag alone.
    void TrierListes() override { RafraichirAffichageCourant(true, true); }
    void MettreAJourLignesSelectionnees() override
    {
        // Lighter than the two refreshes above: it asks the current list to update its lines and
        // does not touch the rest of the display.
        const TypeInfosListe& infos = InfosListes()[size_t(GenreListeCourant())];
        if (infos.FInfosListe)
            infos.FInfosListe->MettreAJourLignes();
    }
    void Alerter(const QString& AMessage) override
    {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    QString Traduire(QStringView ACle) const override { return Txt_(ACle); }

private:
    TBaseXiOV& FBase;
    Possede<IFichePatience> FPatience;
};

} // namespace

Possede<IMondeApport> CreerMondeApportProgramme(TBaseXiOV& ABase)
{
    return FairePossede<TMondeApportProgramme>(ABase);
}

} // namespace orv

/*
 * Answers the weekly follow-up screen from the open base, the user's settings and the teacher
 * lists' world, to which it holds references; it keeps no figures, so what it returns is read when
 * it is asked for. Selected relations become teacher numbers, and each number then leads to a
 * record, to figures and to the service that changes weekly contributions. Questions about weeks
 * and months start from the first date of the base. A change comes back as a status carrying the
 * text to show, and both dialogs opened here pass through one helper that skins them first.
 */
#include "app/mondes/cfa/MondeSuiviHebdomadaireCFAProgramme.h"

#include "app/mondes/cfa/MondeListesProfesseursCFAProgramme.h"
#include "business/calendriers/Calendriers.h"
#include "business/familles/Familles.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/services/ServicesRessources.h"
#include "controls/skin/IGestionSkin.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "data/acces/Enveloppes.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ChargementControleCFA.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/FicheSaisieQuotite.h"
#include "screens/cours/detailcfa/EcrDetailCours.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/listes/ressources/TextesListesRessources.h"
#include "screens/parametres/typologies/FicheParamSuiviHebdomadaireCFA.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/temps/MethodesCalendrier.h"

namespace orv {

namespace {

// The skinned dialog shown modally.
void MontrerDialogueSuiviCFA(TSXSkinFormArrondie& ADialogue)
{
    // The skin goes on before the dialog appears; when no skin manager is registered the pointer
    // is empty and the dialog opens unskinned.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        skin->AppliquerSkinData(&ADialogue, 1);
    ADialogue.Afficher();
}

} // namespace

TMondeSuiviHebdomadaireCFAProgramme::TMondeSuiviHebdomadaireCFAProgramme(TBaseXiOV& ABase,
                                                                         TParametresUtilisateur& AParametres,
                                                                         TMondeListesProfesseursCFAProgramme& AListes)
    : FBase(ABase), FParametres(AParametres), FListes(AListes)
{
}

TDateTime TMondeSuiviHebdomadaireCFAProgramme::PremiereDate() const
{
    // The week and month methods below count from this date; a base without time parameters gives
    // the zero date rather than a null dereference.
    return FBase.ParametresTemps() ? FBase.ParametresTemps()->PremiereDate() : TDateTime(0.0);
}

// The teacher selection every teacher list keeps, by resource relations.
std::vector<uint32_t> TMondeSuiviHebdomadaireCFAProgramme::ProfesseursSelectionnes()
{
    // The stored selection holds relation numbers, not teacher numbers, so each one is resolved
    // through the relation table. The result follows the selection's order and is empty without
    // that table.
    std::vector<uint32_t> r;
    TXiRelationRessources* relations = FBase.XiRelationRessources();
    if (!relations)
        return r;
    // A stored number may name a relation that is no longer in the table. With 12 and 15 selected
    // and only 12 present, 15 is skipped before Get is called on it.
    for (const uint32_t relation : InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection)
        if (relations->Existe(relation)) {
            // The teacher is the relation's second resource. Zero stands for none, and the genre
            // test keeps out a relation whose second resource is of another kind.
            const uint32_t p = relations->Get(relation).NumeroRessource2;
            TypeRessource ressource;
            if (p != 0 && FBase.XiRessource()->TryGet(p, ressource) && ressource.Genre == TypeGenreRessource::Professeur)
                r.push_back(p);
        }
    return r;
}

TProfesseurSuiviCFA TMondeSuiviHebdomadaireCFAProgramme::Professeur(uint32_t AProfesseur)
{
    TProfesseurSuiviCFA r;
    TypeRessource p;
    // An unknown teacher gives the record with its initial values, not an error.
    if (!FBase.XiRessource()->TryGet(AProfesseur, p))
        return r;
    r.Nom = NomEnseignantSelonLibelles(FListes.ContexteTable(), AProfesseur);
    r.QuotiteT1MaxHebdo = p.QuotiteT1MaxHebdo;
    r.QuotiteMensuelle = p.QuotiteMensuelle;
    // Weeks count from 1 in the base and from 0 in the record: week 1 goes to index 0 and week 52
    // to index 51. Article number 0 means the teacher has no weekly entry, and the array then
    // keeps its initial values.
    if (TXiQuotitesProfesseur* quotites = FBase.XiQuotitesProfesseur())
        if (const uint32_t n = quotites->NumeroArticleDeProfesseurNumero(AProfesseur); n != 0)
            for (uint8_t w = 1; w <= 52; ++w)
                r.Quotites[w - 1] = quotites->Get(n).Quotites.GetValeur(w);
    TypeStatutProfesseur statut;
    // The table is tested first, then the status number, so that TryGet is reached only with a
    // table and a nonzero number.
    if (TXiStatutProfesseur* statuts = FBase.XiStatutProfesseur();
        statuts && p.NumeroStatut != 0 && statuts->TryGet(p.NumeroStatut, statut)) {
        // The status's total is spread evenly over the weeks it applies to: 720 over 36 weeks
        // gives 20 a week. A status that covers no week gives 0, which also avoids a division by
        // zero.
        const uint32_t semaines = statut.DomaineApplication.NombreSemaines();
        r.ApportParDefaut = semaines == 0 ? 0 : statut.Quotite / int32_t(semaines);
    }
    return r;
}

TFiguresControleCFA TMondeSuiviHebdomadaireCFAProgramme::FiguresProfesseur(uint32_t AProfesseur)
{
    // Delegated so that this screen and the teacher lists show figures from one computation.
    return FListes.FiguresProfesseur(AProfesseur);
}

TSeuilsControleCFA TMondeSuiviHebdomadaireCFAProgramme::Seuils()
{
    TSeuilsControleCFA s;
    // Without status parameters the thresholds keep the initial values of the structure.
    if (const TParametresStatutProfesseur* p = FBase.ParametresStatutProfesseur()) {
        s.SeuilHSS = p->SeuilHSS();
        s.MaxHSS = p->MaxHSS();
        s.SeuilHSA = p->SeuilHSA();
        s.T3MinParDefaut = p->T3MinParDefaut();
        s.CycleT1 = p->CycleT1();
    }
    return s;
}

// The teacher service is called here rather than through its wrapper, which keeps only whether
// it failed: the user reads the service's own reason.
TStatut TMondeSuiviHebdomadaireCFAProgramme::ModifierQuotiteHebdomadaire(uint32_t AProfesseur, int32_t AValeur,
                                                                         const TypeDomaine& ASemaines)
{
    // Negative values are refused before the conversion to unsigned below, where -1 would become
    // 4294967295. Zero is accepted and reaches the service.
    if (AValeur < 0)
        return TStatut::Echec(Txt_(u"SupConstCreationModificationImpossible"));
    // Success is read from the absence of an exception. Finding the service is inside the block
    // too, so a failure there reaches the user the same way as a refusal.
    try {
        const IPtr<IServiceProfesseur> service = enveloppes::ServiceDe<IServiceProfesseur>(FBase);
        service->ModifierQuotiteHebdomadaire(AProfesseur, uint32_t(AValeur), ASemaines);
    } catch (const Exception& e) {
        // An exception without text would show an empty message, so the general refusal text
        // replaces it.
        return TStatut::Echec(e.Message().isEmpty() ? Txt_(u"SupConstCreationModificationImpossible") : e.Message());
    }
    return TStatut::Succes();
}

BitSet TMondeSuiviHebdomadaireCFAProgramme::OptionsSuivi()
{
    return FParametres.SuiviHebdomadaireCFA();
}

TypeDomaine TMondeSuiviHebdomadaireCFAProgramme::DomaineAffichage()
{
    return FParametres.DomaineAffichage();
}

TypeAffichageRealiseSemaineConcernee TMondeSuiviHebdomadaireCFAProgramme::RealiseSemaine()
{
    return FParametres.AffichageRealiseSemaineConcernee();
}

bool TMondeSuiviHebdomadaireCFAProgramme::Consultation()
{
    return AccesUtilisateurCourant() == TypeAcces::Consultation;
}

uint32_t TMondeSuiviHebdomadaireCFAProgramme::SemaineDuJour()
{
    // The clock is read on each call, so the answer moves on when a new week starts while the
    // screen stays open.
    return SemaineDuJourCFA(PremiereDate(), Now());
}

TMoisSuiviCFA TMondeSuiviHebdomadaireCFAProgramme::MoisDeSemaine(uint32_t ASemaine)
{
    // The calendar method fills these four by reference.
    int32_t debut = 0, fin = 0;
    TypeNombreMois mois = 0, rang = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(int32_t(ASemaine), PremiereDate(), debut, fin, mois,
                                                                  rang);
    // The result is filled by position, with the rank before the month, the reverse of the call
    // above. A negative bound becomes 0, since a direct conversion of -1 to unsigned would give
    // 4294967295.
    return {uint32_t(std::max(debut, 0)), uint32_t(std::max(fin, 0)), uint32_t(rang), uint32_t(mois)};
}

QString TMondeSuiviHebdomadaireCFAProgramme::NumeroSemaine(uint32_t ASemaine)
{
    // The user's setting for calendar weeks is read here each time, so a change shows at the next
    // call.
    return TMethodesCalendrier::NumeroSemaineEnChaine(ASemaine, PremiereDate(), FParametres.AfficherSemainesCalendaires());
}

QString TMondeSuiviHebdomadaireCFAProgramme::TexteSemaineAvecDates(uint32_t ASemaine)
{
    // The qualifier is needed: inside the class the bare name finds this one-argument method,
    // which hides the free function, and the call would not compile.
    return orv::TexteSemaineAvecDates(FBase, ASemaine);
}

QString TMondeSuiviHebdomadaireCFAProgramme::NomMois(uint32_t AMois)
{
    return TMethodesCalendrier::StrNumeroMoisEnFrancais(uint8_t(AMois), true, true);
}

Possede<ISaisieCelluleListe> TMondeSuiviHebdomadaireCFAProgramme::Saisie(TOzMCustomAbstractList* AListe,
                                                                         int32_t ACol, int32_t ARow)
{
    return FairePossede<TSaisieCelluleListe>(AListe, ACol, ARow, true);
}

bool TMondeSuiviHebdomadaireCFAProgramme::SaisirApport(int32_t& AValeur)
{
    // The entry function receives the way to show its form as a callback, which lets it use the
    // same skinned display as the settings dialog.
    return SaisirApportHebdomadaire(AValeur, [](TFicheSaisieQuotite& AFiche) { MontrerDialogueSuiviCFA(AFiche); });
}

void TMondeSuiviHebdomadaireCFAProgramme::ParametrerSuivi()
{
    // The dialog is given the same settings object that OptionsSuivi reads. It lives on the stack,
    // so the display must be over before this method returns.
    TFicheParamSuiviHebdomadaireCFA fiche(FParametres);
    MontrerDialogueSuiviCFA(fiche);
}

void TMondeSuiviHebdomadaireCFAProgramme::RecalculerTaillesAffichage()
{
    // The engine is held in a local until the resize is done. Without an engine, or without a
    // composition in it, nothing happens.
    const IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    if (TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr)
        composition->Retailler();
}

// The courses of every selected teacher on the week: several teachers' lines name their teachers.
void TMondeSuiviHebdomadaireCFAProgramme::DetailCours(const QString& ASousFamille,
                                                      const std::vector<uint32_t>& AProfesseurs,
                                                      const TypeDomaine& ASemaines)
{
    // The inner call finds the family by its name, then the sub-family is looked up by name within
    // that family.
    const uint32_t sousFamille =
        NumeroSousFamilleParNom(FBase, ASousFamille, NumeroFamilleParNom(FBase, QStringLiteral("CFA")));
    // A sub-family name that is not found gives 0; in that case, or with no teacher, no detail
    // opens.
    if (sousFamille == 0 || AProfesseurs.empty())
        return;
    AfficherDetailCoursRubrique(FBase, sousFamille, ASemaines, AProfesseurs, true);
}

void TMondeSuiviHebdomadaireCFAProgramme::Alerter(const QString& AMessage)
{
    FListes.Message(AMessage, QString());
}

} // namespace orv

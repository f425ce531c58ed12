/*
 * Stands in for the program around the teacher lists, so that a test decides the answers they get.
 * Settings are answered from public fields and prompts from answers set beforehand, while a change
 * to a teacher is noted, then written to the base unless a refusal is set. Figures come from
 * Entrees, a separate set of inputs that a change to the base does not touch. A test therefore
 * sets fields and inputs first, runs the list, then reads the notes, the counters and the base.
 */
#pragma once
// For the tests and benches of the apprenticeship-centre teacher lists: a world over a small base
// built in code, the inputs of each teacher's figures held here (the figures are computed from
// them at every request, and counted), a column catalogue in memory, a scripted in-place input,
// and notes of the service changes, messages, sorts, deletions and dialogs.
//
// The base: Dupont Anne and Martin Paul, teachers listed in that order.

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/TypesListe.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "display/principal/BoutonOeil.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/AffichageListeOV.h"

#include <QStringList>

#include <deque>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace orv::test {

// An input that answers what it is told, and notes the bounds it was asked for.
class TSaisieCelluleCFAEssai : public ISaisieCelluleListe
{
public:
    // How the next inputs end. With Annulee the caller's value is left as it was; another ending
    // writes the scripted one.
    TypeFinSaisie Fin = TypeFinSaisie::Validee;
    QString Texte;
    int32_t Entier = 0;
    int32_t Minutes = 0;
    // Bounds of the last input. Text and duration inputs set only Max, so Min keeps what the last
    // whole-number input left there, or 0.
    int32_t Min = 0, Max = 0;
    int Saisies = 0;

    TypeFinSaisie SaisirTexte(int32_t ALongueurMax, bool, bool, QString& ATexte, TypeToucheDeValidation&) override
    {
        // Goes up before Fin is looked at, so abandoned inputs count too.
        ++Saisies;
        Max = ALongueurMax;
        if (Fin != TypeFinSaisie::Annulee)
            ATexte = Texte;
        return Fin;
    }
    TypeFinSaisie SaisirEntier(int32_t AMin, int32_t AMax, int32_t& AValeur, TypeToucheDeValidation&) override
    {
        ++Saisies;
        Min = AMin;
        Max = AMax;
        // Entier is handed over as it is, not clamped: with bounds 0 to 12 and Entier at 40, the
        // caller receives 40.
        if (Fin != TypeFinSaisie::Annulee)
            AValeur = Entier;
        return Fin;
    }
    TypeFinSaisie SaisirDureeMinutes(int32_t AMaximum, int32_t& AMinutes, TypeToucheDeValidation&) override
    {
        ++Saisies;
        Max = AMaximum;
        if (Fin != TypeFinSaisie::Annulee)
            AMinutes = Minutes;
        return Fin;
    }
    bool PremiereCellule() const override { return true; }
};

// Inputs that answer a queue of texts, one an input, then are abandoned: a creation row walked
// through by the list.
struct TSaisiesSuccessivesCFAEssai
{
    // Taken from the front, so a walk uses up the script and a second walk needs it filled again.
    std::deque<QString> Textes;
    // With the texts "A" and "B", the first call gives a validated "A", the second a validated
    // "B", and the third an abandoned input. Each call makes a new input, which the caller owns.
    Possede<ISaisieCelluleListe> Suivante()
    {
        auto s = FairePossede<TSaisieCelluleCFAEssai>();
        if (Textes.empty()) {
            s->Fin = TypeFinSaisie::Annulee;
        } else {
            s->Texte = Textes.front();
            Textes.pop_front();
        }
        return s;
    }
};

// An override reads its field at each call, so a test can change an answer between two actions of
// the list.
class TMondeListesProfesseursCFAEssai : public THoteEcranEssai<IMondeListesProfesseursCFA>
{
public:
    TMondeListesProfesseursCFAEssai()
    {
        Dupont = Prof(QStringLiteral("Dupont"), QStringLiteral("Anne"));
        Martin = Prof(QStringLiteral("Martin"), QStringLiteral("Paul"));
        // The catalogue is created, built and given its authorisations here, before a list can ask
        // for it through Catalogue().
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
    }

    // Adds to the base only: the new teacher has no entry in Entrees until a test fills one or
    // figures are asked for.
    uint32_t Prof(const QString& ANom, const QString& APrenom) { return B.Professeur(ANom, APrenom); }
    // Works on a copy, so the base changes only when ModifierCS writes it back; what AChangement
    // leaves alone goes back as it was read.
    void Modifier(uint32_t AProf, const std::function<void(TypeRessource&)>& AChangement)
    {
        TypeRessource r = B.Base->XiRessource()->Get(AProf);
        AChangement(r);
        B.Base->XiRessource()->ModifierCS(AProf, r);
    }
    TypeRessource Lire(uint32_t AProf) const { return B.Base->XiRessource()->Get(AProf); }
    // The two teachers' services, in the figures' inputs and in the base: Dupont 1000 h, T1 600 h,
    // T3 100 h, 610 h of T1 in week 2; Martin 1000 h, T1 500 h, T3 200 h, 60 h of A1 in week 3 and
    // 40 h of A2 in week 4; both realised over weeks 1 to 10. Dupont's months of work when given.
    void DonnerServicesDupontEtMartin(std::optional<int32_t> AMoisDeTravailDupont = std::nullopt)
    {
        constexpr int32_t MinutesParHeure = 60;
        // References into a std::map stay valid when other keys are added, so d can still be read
        // after Entrees[Martin] creates its entry.
        TEntreesControleCFA& d = Entrees[Dupont];
        // Quotas are in hundredths of an hour and weekly values in minutes: 100000 is 1000 h,
        // while 610 h is written as 610 * 60 = 36600.
        d.QuotiteService = 100000;
        d.QuotiteT1 = 60000;
        d.QuotiteT3 = 10000;
        if (AMoisDeTravailDupont)
            d.NombreMoisDeTravail = *AMoisDeTravailDupont;
        d.HebdoT1.SetValeur(2, 610 * MinutesParHeure);
        d.DomaineRealise = TypeDomaine(TypeDomaine::BitsIntervalle(1, 10));
        TEntreesControleCFA& m = Entrees[Martin];
        m.QuotiteService = 100000;
        m.QuotiteT1 = 50000;
        m.QuotiteT3 = 20000;
        m.HebdoA1.SetValeur(3, 60 * MinutesParHeure);
        m.HebdoA2.SetValeur(4, 40 * MinutesParHeure);
        m.DomaineRealise = d.DomaineRealise;
        // Copies the quotas into the records so that they agree with the inputs. The weekly hours
        // and the realised weeks go into the inputs only.
        for (uint32_t p : {Dupont, Martin})
            Modifier(p, [&](TypeRessource& R) {
                R.QuotiteService = Entrees[p].QuotiteService;
                R.QuotiteT1 = Entrees[p].QuotiteT1;
                R.QuotiteT3 = Entrees[p].QuotiteT3;
                // When the months are given, both records are written from their own inputs:
                // Dupont's takes the argument, Martin's the value his inputs already hold.
                if (AMoisDeTravailDupont)
                    R.NombreMoisDeTravail = Entrees[p].NombreMoisDeTravail;
            });
    }
    uint32_t Relation(uint32_t AProf) const
    {
        return B.Base->XiRessource() ? B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AProf, AProf)
                                     : 0;
    }
    // The figures the world gives that teacher.
    TFiguresControleCFA Attendues(uint32_t AProf) { return CalculerControleCFA(Entrees[AProf]); }

    TContexteListesRessources ContexteTable() override
    {
        // Only the base is filled in; the rest of the context keeps its defaults.
        TContexteListesRessources c;
        c.Base = B.Base;
        return c;
    }
    TFiguresControleCFA FiguresProfesseur(uint32_t AProfesseur) override
    {
        // Attendues makes the same calculation without counting it, so a test can compare figures
        // without disturbing this number.
        ++Calculs;
        // operator[] adds default inputs for a teacher without an entry, so one just made by
        // CreerProfesseur gets figures computed from defaults.
        return CalculerControleCFA(Entrees[AProfesseur]);
    }
    // Number 0 means no status and gives an empty name; 3 gives "Statut 3".
    QString NomStatut(uint32_t ANumero) override { return ANumero ? QStringLiteral("Statut %1").arg(ANumero) : QString(); }
    QString NomCivilite(uint32_t ANumero) override { return ANumero ? QStringLiteral("M.") : QString(); }
    TSeuilsStatutCFA SeuilsStatut() override { return Seuils; }

    QString IdentifiantAffichage() override { return Affichage; }
    IAffichageListeOV* ListeCourante() override { return Courante; }
    bool Consultation() override { return Consult; }
    bool DroitQuotites() override { return Quotites; }
    bool AdministrateurProfil() override { return Administrateur; }

    // From here on, each Definir method writes the field its getter reads, so a setting changed by
    // the list is seen at its next read and by the test.
    TypeColonneProf ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneProf AColonne) override { Tri = AColonne; }
    BitSet RecapitulatifAnnuel() override { return Recap; }
    void DefinirRecapitulatifAnnuel(BitSet AValeur) override { Recap = AValeur; }
    bool ValeursActualisees() override { return Actualisees; }
    void DefinirValeursActualisees(bool AValeur) override { Actualisees = AValeur; }
    TypeAffichageRealiseSemaineConcernee RealiseSemaine() override { return Realise; }
    void DefinirRealiseSemaine(TypeAffichageRealiseSemaineConcernee AValeur) override { Realise = AValeur; }
    TypeGenreAffichageVolumeRestant VolumeRestant() override { return Volume; }
    void DefinirVolumeRestant(TypeGenreAffichageVolumeRestant AValeur) override { Volume = AValeur; }
    TypeDomaine DomaineAffichage() override { return Domaine; }
    QString TexteDernierJourOuvre(uint32_t ASemaine) override
    {
        // Week 10 gives "vendredi 10"; 0 and 53 fall outside the range and give an empty text.
        return ASemaine >= 1 && ASemaine <= 52 ? QStringLiteral("vendredi %1").arg(ASemaine) : QString();
    }

    TStatut ModifierProfesseur(uint32_t AProfesseur, TypeColonneProf AColonne, int32_t AValeur,
                               const QString& AValeurTexte) override
    {
        // Noted before the refusal is looked at, so a refused change appears here too. The text is
        // put in last, so a percent sign followed by a digit in it is not taken for a place
        // marker.
        Changements << QStringLiteral("%1:%2=%3%4").arg(AProfesseur).arg(int(AColonne)).arg(AValeur).arg(AValeurTexte);
        if (Refus)
            return TStatut::Echec(*Refus);
        // The figures do not follow this change: a test that expects new ones must also change the
        // teacher's entry in Entrees.
        Modifier(AProfesseur, [&](TypeRessource& R) {
            switch (AColonne) {
            case TypeColonneProf::ColProfNbMois:
                R.NombreMoisDeTravail = AValeur;
                break;
            case TypeColonneProf::ColProfT1:
                R.QuotiteT1 = AValeur;
                break;
            case TypeColonneProf::ColProfCivilite:
                R.NumeroCivilite = uint32_t(AValeur);
                break;
            case TypeColonneProf::ColProfPrenom:
                R.Prenom = AValeurTexte;
                break;
            case TypeColonneProf::ColProfNom:
                R.Nom = AValeurTexte;
                break;
            // Other columns are noted and answered with success, but the record goes back
            // unchanged.
            default:
                break;
            }
        });
        return TStatut::Succes();
    }
    bool ChoisirCivilite(uint32_t& ACivilite) override
    {
        ++ChoixCivilite;
        // No answer set plays a user who gives up: the caller's number is left alone.
        if (!CiviliteChoisie)
            return false;
        ACivilite = *CiviliteChoisie;
        return true;
    }
    bool ChoisirStatut(uint32_t& AStatut) override
    {
        ++ChoixStatut;
        if (!StatutChoisi)
            return false;
        AStatut = *StatutChoisi;
        return true;
    }
    bool ConfirmerStatut(bool& ARepercuter) override
    {
        ++ConfirmationsStatut;
        // ARepercuter is written only on confirmation, so Repercuter has no effect while
        // StatutConfirme is false.
        if (!StatutConfirme)
            return false;
        ARepercuter = Repercuter;
        return true;
    }
    TStatut ModifierStatut(uint32_t AProfesseur, uint32_t AStatut, bool ARepercuter) override
    {
        // Status 2 for teacher 1 is noted "1:statut=2", with a final "+" when ARepercuter is true.
        // That flag leaves no other trace: only this teacher's record is changed.
        Changements << QStringLiteral("%1:statut=%2%3").arg(AProfesseur).arg(AStatut).arg(ARepercuter ? "+" : "");
        if (Refus)
            return TStatut::Echec(*Refus);
        Modifier(AProfesseur, [&](TypeRessource& R) { R.NumeroStatut = AStatut; });
        return TStatut::Succes();
    }
    TStatutOu<uint32_t> CreerProfesseur(const QString& ANom, const QString& APrenom) override
    {
        // The note, such as "Dupont/Anne", is kept even when RefusCreation is set; no teacher is
        // added then.
        Creations << ANom + QLatin1Char('/') + APrenom;
        if (RefusCreation)
            return TStatutOu<uint32_t>::Echec(*RefusCreation);
        return Prof(ANom, APrenom);
    }
    void DetailCours(uint32_t AProfesseur, const QString& ASousFamille) override
    {
        Details << QStringLiteral("%1:%2").arg(AProfesseur).arg(ASousFamille);
    }
    TStatut ProtegePourConnecte(uint32_t AProfesseur) override
    {
        if (!Proteges.count(AProfesseur))
            return TStatut::Succes();
        // The refusal carries the name read from the base, as in "protégé Dupont", so a test can
        // tell which teacher was refused.
        return TStatut::Echec(QStringLiteral("protégé %1").arg(Lire(AProfesseur).Nom));
    }
    void SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override
    {
        // Deletions are only gathered, in order and across calls; the base keeps its teachers.
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
    }
    void Trier() override { ++Tris; }

    // The world keeps ownership of the catalogue; clearing AvecCatalogue plays a program that has
    // none.
    TCatalogueColonnes* Catalogue() override { return AvecCatalogue ? &Catalogue_ : nullptr; }
    int32_t ClasseResolution() override { return 0; }

    Possede<ISaisieCelluleListe> Saisie(TOzMCustomAbstractList* AListe, int32_t ACol, int32_t ARow) override
    {
        ++SaisiesDemandees;
        if (EditeurReel)
            return FairePossede<TSaisieCelluleListe>(AListe, ACol, ARow, true);
        // Without a script the list gets no input at all, unlike a used-up script, which still
        // gives an input, but an abandoned one.
        return Saisies ? Saisies->Suivante() : nullptr;
    }
    Possede<TBoutonOeil> CreerBoutonOeil(TSXSkinListe&) override
    {
        ++BoutonsOeil;
        // The request is counted, but the list has to do without a button.
        return nullptr;
    }
    void MontrerMenu(QMenu& AMenu, const QPoint& APoint) override
    {
        ++Menus;
        // Calling an empty std::function throws, hence the test. The handler runs inside the call,
        // and Menus already includes this menu.
        if (PendantMenu)
            PendantMenu(AMenu, APoint);
    }
    void Executer(TSXSkinFormArrondie& ADialogue) override
    {
        ++Dialogues;
        // The handler plays the user: what it does to the dialog is in place when the list goes
        // on. Without one, the dialog comes back untouched.
        if (PendantDialogue)
            PendantDialogue(ADialogue);
    }

    TBaseEssaiVide B;
    TCatalogueColonnes Catalogue_;
    bool AvecCatalogue = true;
    uint32_t Dupont = 0, Martin = 0;
    std::map<uint32_t, TEntreesControleCFA> Entrees;

    QString Affichage = QStringLiteral("CFABASESTATUTAIRE");
    // Not owned: whoever sets it must keep the display alive as long as the world may return it.
    IAffichageListeOV* Courante = nullptr;
    bool Consult = false;
    bool Quotites = true;
    bool Administrateur = false;
    TypeColonneProf Tri = TypeColonneProf::ColProfNom;
    BitSet Recap{7};
    bool Actualisees = false;
    TypeAffichageRealiseSemaineConcernee Realise = TypeAffichageRealiseSemaineConcernee::SemaineCourante;
    TypeGenreAffichageVolumeRestant Volume = TypeGenreAffichageVolumeRestant::VolumeRestantProgramme;
    TypeDomaine Domaine = DomainePlein;
    // Once set, refuses both ModifierProfesseur and ModifierStatut with this text until it is
    // reset; creation has its own RefusCreation.
    std::optional<QString> Refus;
    std::optional<uint32_t> CiviliteChoisie;
    std::set<uint32_t> Proteges;
    std::function<void(TSXSkinFormArrondie&)> PendantDialogue;
    // Given the menu and the point of the screen where the program shows it.
    std::function<void(QMenu&, const QPoint&)> PendantMenu;
    TSeuilsStatutCFA Seuils;
    // Empty means the choice is given up; a 0 set here is a choice like another.
    std::optional<uint32_t> StatutChoisi;
    bool StatutConfirme = true;
    bool Repercuter = false;
    std::optional<QString> RefusCreation;
    // Set: the list's own inputs answer these texts in turn.
    std::optional<TSaisiesSuccessivesCFAEssai> Saisies;
    // The inputs run the real in-place editor over the cell, as the program's world does, and the
    // test types into it (Saisies is then not read).
    bool EditeurReel = false;

    // The world never resets these counters, so a test measuring one action compares with the
    // value before it or sets it back to 0.
    int Calculs = 0;
    int Tris = 0;
    int Dialogues = 0;
    int Menus = 0;
    int ChoixCivilite = 0;
    int SaisiesDemandees = 0;
    int ChoixStatut = 0;
    int ConfirmationsStatut = 0;
    int BoutonsOeil = 0;
    QStringList Creations;
    QStringList Details;
    // Column and status changes share this list, in the order they were asked for.
    QStringList Changements;
    std::vector<uint32_t> Suppressions;
};

} // namespace orv::test

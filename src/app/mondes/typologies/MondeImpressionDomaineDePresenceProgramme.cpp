/*
 * Answers the presence prints from the open base, for the one genre fixed at construction. Lignes
 * lists the resource numbers through the print lists, then LigneEleve or LigneRessource turns each
 * number into a row holding a name, the requested column texts and the weeks of presence. The base
 * and the user's settings are fetched again through FBase and FParametres at each call, so no
 * result is kept between calls. Counting, listing and days of presence dereference these sources
 * directly and need Disponible() to hold first, whereas Annee and DomaineAffichage accept a null
 * answer.
 */
#include "app/mondes/typologies/MondeImpressionDomaineDePresenceProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "business/effectifs/EffectifCalcule.h"
#include "business/feries/JoursFeries.h"
#include "business/ressources/RessourceRegles.h"
#include "business/textes/AffichageEleve.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/skin/IGestionSkin.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "presentation/presence/DomaineDePresence.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// Zero gives an empty text, not "0": an entered headcount of 24 prints "24", while one of 0 leaves
// the cell blank.
QString Nombre(uint32_t AValeur)
{
    return AValeur != 0 ? QString::number(AValeur) : QString();
}

// The system colours the defaults of the month backgrounds stand for.
constexpr TColor KSurbrillanceBouton = 0x00FFFFFF;
constexpr TColor KBarreDefilement = 0x00C8C8C8;

} // namespace

// ABase is copied into the column catalogue's lambda before being moved into FBase: the base class
// is initialised before the members, so the move cannot empty it too early. The lambda holds its
// own copy of the source and tests it, since an empty std::function would throw when called.
TMondeImpressionDomaineDePresenceProgramme::TMondeImpressionDomaineDePresenceProgramme(
    TypeGenreListe AGenre, std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres,
    IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(
          ABase, [ABase] { return CatalogueColonnesUtilisateur(ABase ? ABase() : nullptr); }, std::move(ACatalogue)),
      FGenre(AGenre), FBase(std::move(ABase)), FParametres(std::move(AParametres))
{
}

// Counts over the same kind of list object, with the same Tris(), as Lignes uses, so both read the
// current sort settings.
TypeDecompteDonneesImp TMondeImpressionDomaineDePresenceProgramme::Decompte()
{
    TListesImpressionProgramme listes(*FBase(), *FParametres(), &Tris());
    return TDecompteImp(*FBase(), listes).CompterRessources(FGenre);
}

// Rows keep the order in which the print list gives the numbers. The genre picks the list to
// build, and every genre other than students and classes is treated as teachers. Components are a
// matter for classes alone: the user's setting is read once, before the loop, and affects how each
// row is styled, not which numbers are listed.
std::vector<TLigneDomaineDePresence> TMondeImpressionDomaineDePresenceProgramme::Lignes(TypeChoixDonneesImp AChoix,
                                                                                        const QStringList& AColonnes)
{
    TListesImpressionProgramme listes(*FBase(), *FParametres(), &Tris());
    TListeImp liste(listes);
    constexpr auto tri = TypeTriPourListeImpression::trimpAffichage;
    std::vector<TLigneDomaineDePresence> lignes;
    switch (FGenre) {
    case TypeGenreListe::GL_Eleve:
        for (const uint32_t n : liste.ConstruireListeDEleve(AChoix, tri, false))
            lignes.push_back(LigneEleve(n, AColonnes));
        break;
    case TypeGenreListe::GL_Classe: {
        const bool composantes = FParametres()->GetAvecComposantes(TypeGenreRessource::Classe);
        for (const uint32_t n : liste.ConstruireListeDePromotion(AChoix, tri, false, false))
            lignes.push_back(LigneRessource(n, AColonnes, composantes));
        break;
    }
    default:
        for (const uint32_t n : liste.ConstruireListeDeProfesseur(AChoix, tri, false, false))
            lignes.push_back(LigneRessource(n, AColonnes, false));
        break;
    }
    return lignes;
}

// A number the base does not know yields a row carrying that number alone, with no name, texts or
// presence. Other rows take their label from the user's list settings, with parts joined by " - "
// for classes and by a space for teachers.
TLigneDomaineDePresence TMondeImpressionDomaineDePresenceProgramme::LigneRessource(uint32_t ANumero,
                                                                                   const QStringList& AColonnes,
                                                                                   bool AAvecComposantes)
{
    TBaseXiOV& base = *FBase();
    const TParametresUtilisateur& parametres = *FParametres();
    TLigneDomaineDePresence l;
    l.Numero = ANumero;
    TypeRessource r;
    if (!base.XiRessource()->TryGet(ANumero, r))
        return l;
    const TypeDomaine domaine = parametres.DomaineAffichage();
    const bool promotion = FGenre == TypeGenreListe::GL_Classe;
    const TypeParametresAffichage champs =
        LireChampsLibelleAffichage(parametres.LibellesAffichage,
                                   promotion ? TypeCategorieRessource::CR_Diplomes : TypeCategorieRessource::CR_Enseignants,
                                   TypeGenreAffichage::GA_Liste);
    if (promotion) {
        l.Nom = base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumero, champs, QStringLiteral(" - "));
        if (AAvecComposantes) {
            // With components shown, a resource of genre Classe is styled as a promotion and
            // anything else as a component. Only a component looks up its partition, and
            // CouleurPartie keeps its default when none is found.
            l.Style = r.Genre == TypeGenreRessource::Classe ? TypeStyleNomPresence::Promotion : TypeStyleNomPresence::Composante;
            TypePartition p;
            if (l.Style == TypeStyleNomPresence::Composante &&
                base.XiPartition()->TryGet(NumeroPartitionDeRessourceExistante(base, ANumero), p))
                l.CouleurPartie = TColor(p.CouleurParties);
        }
    } else {
        l.Nom = base.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(ANumero, champs, QStringLiteral(" "));
    }
    // A column name missing from this chain is skipped and gets no entry in Textes, which differs
    // from a known column whose text is empty. ColClasseNom reuses the composed label, while
    // ColProfNom and ColProfPrenom take the raw fields. The presence and teacher counts cover the
    // displayed weeks only, and print "0" when nothing is found.
    for (const QString& c : AColonnes) {
        QString t;
        if (c == u"ColClasseCode" || c == u"ColProfCode")
            t = r.Code.trimmed();
        else if (c == u"ColClasseNom")
            t = l.Nom;
        else if (c == u"ColProfNom")
            t = r.Nom;
        else if (c == u"ColProfPrenom")
            t = r.Prenom;
        else if (c == u"ColProfCivilite")
            t = base.RequetesVisuProfesseur()->StrCivilite(ANumero);
        else if (c == u"ColClasseIdentifiant" || c == u"ColProfIdentifiant")
            t = r.Identifiant.trimmed();
        else if (c == u"ColClasseEffSaisi")
            t = Nombre(r.EffectifSaisi);
        else if (c == u"ColClasseEffCalcule")
            t = TCacheEffectifCalcule::StrEffectifCalcule(base, ANumero, domaine);
        else if (c == u"ColClasseNbJoursPresent" || c == u"ColProfNbJoursPresent")
            t = QString::number(base.RequetesRessourcesCours()->NombreJoursDePresenceRessourceDansDomaine(ANumero, domaine));
        else if (c == u"ColClasseNbProfs")
            t = QString::number(base.RequetesCours()->NumerosIntervenantsDePublic(ANumero, domaine).size());
        else
            continue;
        l.Textes.insert(c, t);
    }
    // The presence display's table: a resource it does not hold has no week.
    DomaineDePresenceRessource(base, ANumero, l.Presence);
    return l;
}

// The name and identity helpers fill t themselves; if one leaves it untouched, the column still
// gets an entry, with an empty text.
TLigneDomaineDePresence TMondeImpressionDomaineDePresenceProgramme::LigneEleve(uint32_t ANumero, const QStringList& AColonnes)
{
    TBaseXiOV& base = *FBase();
    const TParametresUtilisateur& parametres = *FParametres();
    TLigneDomaineDePresence l;
    l.Numero = ANumero;
    const TypeParametresAffichage champs =
        LireChampsLibelleAffichage(parametres.LibellesAffichage, TypeCategorieRessource::CR_Etudiants, TypeGenreAffichage::GA_Liste);
    l.Nom = base.RequetesVisuEleve()->GetNomEtudiantSelonParametres(ANumero, champs);
    for (const QString& c : AColonnes) {
        QString t;
        if (c == u"ColEleveNom")
            NomEleve(base, ANumero, t);
        else if (c == u"ColElevePrenom")
            PrenomEleve(base, ANumero, t);
        else if (c == u"ColEleveNaissance")
            TexteDateEleve(base, ANumero, t);
        else if (c == u"ColEleveCivilite")
            CiviliteEleve(base, ANumero, t);
        else if (c == u"ColEleveSexe")
            SexeEleve(base, ANumero, t);
        else if (c == u"ColEleveIdentifiant") {
            IdentifiantEleve(base, ANumero, t);
            t = t.trimmed();
        } else if (c == u"ColEleveNbJoursPresent")
            t = QString::number(
                base.RequetesElevesCours()->NombreJoursDePresenceEtudiantDansDomaine(ANumero, parametres.DomaineAffichage()));
        else
            continue;
        l.Textes.insert(c, t);
    }
    // Presence is asked over the full domain, whereas the day count above is limited to the
    // displayed weeks. The two can therefore differ for one student.
    l.Presence = base.RequetesElevesCours()->DomaineDePresenceEleve(ANumero, DomainePlein);
    return l;
}

// Covers the full domain, not the user's displayed weeks.
TJoursDePresence TMondeImpressionDomaineDePresenceProgramme::JoursDePresence(uint32_t ANumero)
{
    TBaseXiOV& base = *FBase();
    if (FGenre == TypeGenreListe::GL_Eleve)
        return base.RequetesElevesCours()->JoursDePresenceEleveParJour(ANumero, DomainePlein);
    return base.RequetesRessourcesCours()->JoursDePresenceRessourceParJour(ANumero, DomainePlein);
}

// Without a base or its time settings, the default calendar is returned with neither function set
// here. Otherwise both functions hold raw pointers into the base open now, so the calendar must
// not be used once that base is closed; ask for a new one after a change of base.
TAnneeCalendrier TMondeImpressionDomaineDePresenceProgramme::Annee()
{
    TAnneeCalendrier annee;
    TParametresTemps* temps = FBase() ? FBase()->ParametresTemps() : nullptr;
    if (!temps)
        return annee;
    annee.PremiereDate = temps->PremiereDate();
    const TJoursOuvres* jours = &temps->JoursOuvres();
    annee.EstOuvre = [jours](TDateTime ADate) { return jours->EstUnJourOuvre(ADate); };
    annee.EstFerie = [base = FBase()](TDateTime ADate) { return EstJourFerie(*base, ADate); };
    return annee;
}

TCouleursDomaineDePresence TMondeImpressionDomaineDePresenceProgramme::CouleursParDefaut()
{
    return {CouleurJourPresent(), KSurbrillanceBouton, KBarreDefilement};
}

// Takes the dark colour of the skin's colour set 0; with no skin manager, falls back on the
// default member value of TCouleursDomaineDePresence.
TColor TMondeImpressionDomaineDePresenceProgramme::CouleurJourPresent()
{
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        return skin->GetJeuxCouleursSkinData(0).CouleurFoncee;
    return TCouleursDomaineDePresence{}.Presence;
}

// ACouleur is both the colour first proposed and the result. It is written only on acceptance, so
// a cancelled dialog leaves the caller's colour as it was.
bool TMondeImpressionDomaineDePresenceProgramme::ChoisirCouleur(TColor& ACouleur)
{
    TSXbsSkinColorDialog choix;
    choix.SetColor(int32_t(ACouleur));
    if (!choix.Execute(nullptr))
        return false;
    ACouleur = TColor(choix.Color());
    return true;
}

// With no connected user, answers a default-constructed domain.
TypeDomaine TMondeImpressionDomaineDePresenceProgramme::DomaineAffichage()
{
    return FParametres() ? FParametres()->DomaineAffichage() : TypeDomaine();
}

} // namespace orv

#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"


namespace orv {

using CP = TypeColonneProf;

QString NomColonneProf(TypeColonneProf AColonne)
{
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(TypeEnumereListe::ListeAffichageProf);
    const size_t i = size_t(AColonne);
    return jeu && i < jeu->Colonnes.size() ? QString::fromLatin1(jeu->Colonnes[i].Nom) : QString();
}

bool ColonneProfDeNom(const QString& ANom, TypeColonneProf& AColonne)
{
    const TypeColonneProf c = IndiceColonneProfesseur(ANom);
    if (c == CP::ColProfBidon)
        return false;
    AColonne = c;
    return true;
}

// A column without cells is left as the list painted it.
TInfoColonneOVListeProfesseur::TInfoColonneOVListeProfesseur(const TParametresColonneListeProfesseur& P)
    : TColonneListeGenre(TypeEnumereListe::ListeAffichageProf, NomColonneProf, P, PanneauxDe(P), Descripteurs(),
                         TCelluleSansLigne::Laissee)
{
}

void TInfoColonneOVListeProfesseur::MettreAJourLignesEtNombre(const std::vector<uint32_t>& ARelations)
{
    FMonde.OublierTextesPeriodeCFA();
    TColonneListeGenre::MettreAJourLignesEtNombre(ARelations);
}

// ---- painting

const TTableDescripteursProfesseur& TInfoColonneOVListeProfesseur::Descripteurs()
{
    using D = TDescripteurColonneProfesseur;
    using L = TypeAffichageListeProfesseur;
    using X = TInfoColonneOVListeProfesseur;
    // Grey cells take the non-editable colour only outside consultation, where every cell is read-only.
    static constexpr D::TRegle HorsConsultation = [](const L&, const X& C) { return !C.Commun().Consultation(); };
    static const TTableDescripteursProfesseur table = [] {
        TTableDescripteursProfesseur t(TColonnesListe<TypeColonneProf>::Nombre, NomColonneProf);
        t.Texte(CP::ColProfCivilite, DT_LEFT, [](const L& R, const X&) { return R.Civilite; });
        t.Dessin(CP::ColProfCode, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                   const X& Col) {
            K.CouleurPolice = 0;
            Col.AfficherCodeRessource(K, R.Professeur.Genre, R.Professeur.Code, C, false, 0);
        });
        t.Texte(CP::ColProfNom, DT_LEFT, [](const L& R, const X&) { return R.Professeur.Nom; });
        t.Texte(CP::ColProfPrenom, DT_LEFT, [](const L& R, const X&) { return R.Professeur.Prenom; });
        t.Texte(CP::ColProfEmail, DT_LEFT, [](const L& R, const X&) { return R.Professeur.Email; });
        t.Texte(CP::ColProfFamille, DT_LEFT, [](const L& R, const X&) { return R.Rubriques; });
        t.Texte(CP::ColProfMHJ, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresJour; });
        t.Texte(CP::ColProfMHH, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresHebdo; });
        t.Texte(CP::ColProfApportAnnuel, DT_RIGHT, [](const L& R, const X&) { return R.ApportAnnuel; });
        t.Dessin(CP::ColProfOccAnnuel, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                        const L& R, const X& Col) { Col.AfficherOccupationRessource(K, C, R.OccAnnuelle); });
        t.Dessin(CP::ColProfOccPeriode,
               [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R, const X& Col) {
                   Col.AfficherOccupationRessource(K, C, R.OccupationPeriodique);
               });
        t.Texte(CP::ColProfPond, DT_RIGHT, [](const L& R, const X&) { return R.Ponderation; }, HorsConsultation);
        t.Texte(CP::ColProfOccPond, DT_RIGHT, [](const L& R, const X&) { return R.TotalOccupation; }, HorsConsultation);
        t.Texte(CP::ColProfEcartAnnuel, DT_RIGHT, [](const L& R, const X&) { return R.EcartAnnuel; }, HorsConsultation,
              [](const L& R, const X& Col) {
                  return R.ValeurEcartAnnuel > 0 ? std::optional<int32_t>(Col.Couleurs.EcartPositif) : std::nullopt;
              });
        // Always in the read-only colour: the figure follows the timetable, never typed.
        t.Texte(CP::ColProfNbJoursPresent, DT_RIGHT, [](const L& R, const X&) { return R.StrNbJoursPresence; },
              [](const L&, const X&) { return true; });
        t.Dessin(CP::ColProfPresents, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                       const X& Col) { Col.DessinerCellulePresence(K, C, R); });
        t.Texte(CP::ColProfMotDePasse, DT_LEFT, [](const L& R, const X&) { return R.MotDePasse; });
        // The four period figures of the apprenticeship centre, in the column order.
        const D::TTexte periode = [](const L& R, const X& Col) {
            return Col.FMonde.TextesPeriodeCFA(R.Numero)[size_t(Col.FGenre) - size_t(CP::ColProfT1Periode)];
        };
        for (CP c : {CP::ColProfT1Periode, CP::ColProfT2ThPeriode, CP::ColProfT2ThRealisePeriode,
                     CP::ColProfT3RealisePeriode})
            t.Texte(c, DT_RIGHT, periode, HorsConsultation);
        // An owner, or his profile, that left the users file shows in grey.
        t.Texte(CP::ColProfProprietaire, DT_LEFT, [](const L& R, const X&) { return R.NomProprietaire; }, nullptr,
              [](const L& R, const X& Col) {
                  const TContexteListesRessources& contexte = Col.FTableAffichage.Contexte();
                  const bool disparu = R.Professeur.Proprietaire != 0 && contexte.CopieUtilisateurExiste
                                       && !contexte.CopieUtilisateurExiste(R.Professeur.Proprietaire);
                  return disparu ? std::optional<int32_t>(Col.Couleurs.UtilisateurDisparu) : std::nullopt;
              });
        t.Texte(CP::ColProfProfil, DT_LEFT, [](const L& R, const X&) { return R.ProfilUtilisateur; }, HorsConsultation,
              [](const L& R, const X& Col) {
                  const TContexteListesRessources& contexte = Col.FTableAffichage.Contexte();
                  const bool disparu = R.Professeur.Proprietaire != 0 && contexte.CopieGroupeExiste
                                       && !contexte.CopieGroupeExiste(R.Professeur.Proprietaire);
                  return disparu ? std::optional<int32_t>(Col.Couleurs.UtilisateurDisparu) : std::nullopt;
              });
        t.Dessin(CP::ColProfMatiere, [](const TInfoColonneOVCommun& Col, TCanevas& K, TypeInfosCelluleListe& C,
                                      const L& R, const X&) {
            const std::vector<TypeNomEtCouleur> noms(R.NomsEtCouleursMatieres.begin(), R.NomsEtCouleursMatieres.end());
            Col.DessinerNomsEnCouleur(K, C, false, noms, false);
        });
        t.Dessin(CP::ColProfVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) { Col.DessinerIconeOeil(K, C, R.Visible); });
        t.Dessin(CP::ColProfPubliable, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                        const L& R, const X& Col) { Col.DessinerCellulePubliable(K, C, R.Professeur.EstPublie); });
        t.Texte(CP::ColProfIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Professeur.Identifiant.trimmed(); },
              HorsConsultation);
        t.Texte(CP::ColProfIdentifiantCAS, DT_LEFT, [](const L& R, const X&) { return R.Professeur.IdentifiantCAS.trimmed(); },
              HorsConsultation);
        t.Texte(CP::ColProfIdentifiantConnexion, DT_LEFT,
              [](const L& R, const X&) { return R.Professeur.IdentifiantConnexion.trimmed(); });
        t.Texte(CP::ColProfJoursParAnMaximum, DT_RIGHT, [](const L& R, const X&) { return R.JoursParAnMaximum; });
        t.Texte(CP::ColProfJoursParSemaineMaximum, DT_RIGHT, [](const L& R, const X&) { return R.JoursParSemaineMaximum; });
        t.Texte(CP::ColProfDemiJoursParSemaineMaximum, DT_RIGHT,
              [](const L& R, const X&) { return R.DemiJoursParSemaineMaximum; });
        t.Texte(CP::ColProfDiplomes, DT_LEFT, [](const L& R, const X&) { return R.Promotions; });
        t.Dessin(CP::ColProfSMS, [](const TInfoColonneOVCommun& Col, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                  const X&) { Col.DessinerCocheVerte(K, C, R.Professeur.AvecReceptionSMS); });
        // What a print reads of the painted cells: the code, the occupations, the subjects, the
        // visibility as a word, the publication and the text messages as a mark.
        t.Texte(CP::ColProfCode, DT_LEFT, [](const L& R, const X&) { return R.Professeur.Code.trimmed(); });
        t.Texte(CP::ColProfOccAnnuel, DT_RIGHT, [](const L& R, const X&) { return R.OccAnnuelle; });
        t.Texte(CP::ColProfOccPeriode, DT_RIGHT, [](const L& R, const X&) { return R.OccupationPeriodique; });
        t.Texte(CP::ColProfMatiere, DT_LEFT, [](const L& R, const X&) { return R.Matieres; });
        t.Texte(CP::ColProfVisible, DT_CENTER, [](const L& R, const X&) {
            return R.Visible ? TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible")) : QString();
        });
        t.Texte(CP::ColProfPubliable, DT_CENTER,
                [](const L& R, const X&) { return R.Professeur.EstPublie ? QStringLiteral("X") : QString(); });
        t.Texte(CP::ColProfSMS, DT_CENTER,
                [](const L& R, const X&) { return R.Professeur.AvecReceptionSMS ? QStringLiteral("X") : QString(); });
        return t;
    }();
    return table;
}

// The weeks strip: one mark per week of the year, filled where the teacher teaches, crossed
// where he is wholly unavailable.
void TInfoColonneOVListeProfesseur::DessinerCellulePresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                            const TypeAffichageListeProfesseur& L) const
{
    const TypeDomaine semaines = FMonde.DomainePresence(L.Numero);
    const TypeDomaine indisponibles = FMonde.DomaineIndisponibiliteTotale(L.Numero);
    AfficherDomaineDePresence(ACanevas, ACellule, ACellule.Row,
                              [&semaines, &indisponibles](TCanevas& C, const QRect& R, int32_t) {
                                  DessinerBandeSemainesPresence(C, R, semaines, indisponibles, CouleurTexteSecondaire);
                              });
}


void TInfoColonneOVListeProfesseur::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                            TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || (FGenre != CP::ColProfNom && FGenre != CP::ColProfPrenom))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (FGenre == CP::ColProfNom)
        AfficherCreationRessource(*canevas, cellule, FTableAffichage.ProfSaisi());
    else if (SurLigneCreation()) {
        canevas->CouleurPinceau = 0xFFFFFF;
        canevas->RemplirRectangle(cellule.Rect);
        canevas->DessinerTexte(cellule.Rect.adjusted(MargeHorizontaleCellule, MargeHautCellule, -MargeHorizontaleCellule, 0),
                               DT_LEFT, FTableAffichage.ProfSaisi().Prenom);
    }
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeProfesseur::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                              TypeToucheDeValidation& AToucheFinale,
                                                              bool& AContinuerEdition)
{
    EditerCelluleDeLigne(
        ACol, ARow, AToucheFinale, AContinuerEdition,
        {// A teacher that still exists is edited even when it is not extracted.
         .Existe = [this](const TypeAffichageListeProfesseur& L) { return FMonde.Base().XiRessource()->Existe(L.Numero); },
         .Editer = [this](const TypeAffichageListeProfesseur& L, TypeInfosEdition& E) { EditerColonne(L, E); },
         .Creer =
             [this](TypeInfosEdition& E) {
                 // The teacher is made once his last typed cell is left: the first name, or the
                 // name when the first-name column is not shown.
                 const bool dernier =
                     FGenre == CP::ColProfPrenom
                     || (FGenre == CP::ColProfNom
                         && !(OzmStringList && OzmStringList->ColonneAfficheeParNom(NomColonneProf(CP::ColProfPrenom))));
                 if (dernier)
                     CreerProfesseurSaisi(E);
             },
         .Nombre = [this] { return FTableAffichage.NombreArticlesVisibles(); },
         .RecompterSurEntete = true});
}

void TInfoColonneOVListeProfesseur::EditerColonne(const TypeAffichageListeProfesseur& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    const uint32_t prof = creation ? 0 : L.Numero;
    // The common editors read the record typed on the creation row, else a copy of the row's teacher.
    TypeRessource copie = L.Professeur;
    TypeRessource& saisie = creation ? FTableAffichage.ProfSaisi() : copie;
    switch (FGenre) {
    case CP::ColProfCivilite: EditerCiviliteProfesseur(prof, E, copie); break;
    case CP::ColProfCode: EditerCodeRessource(prof, E, saisie); break;
    case CP::ColProfNom: EditerNomRessource(prof, E, saisie); break;
    case CP::ColProfPrenom: EditerPrenomProfesseur(prof, E, saisie); break;
    case CP::ColProfEmail: EditerEmailProfesseur(prof, E, saisie); break;
    case CP::ColProfFamille:
        EditerFamilleRessource(prof, E, copie);
        // Listed by families, the row may move under another header.
        if (L.FNiveauCumul != NiveauLigneSimple)
            E.ContinuerEdition = false;
        break;
    case CP::ColProfMHJ: EditerMaxHeuresRessource(prof, E, true); break;
    case CP::ColProfMHH: EditerMaxHeuresRessource(prof, E, false); break;
    case CP::ColProfApportAnnuel: EditerQuotiteProfesseur(prof, E, saisie); break;
    case CP::ColProfMotDePasse: EditerMotDePasseProfesseur(prof, E, saisie); break;
    case CP::ColProfT1Periode: EditerCoursDeTx(prof, E, QStringLiteral("T1")); break;
    case CP::ColProfT3RealisePeriode: EditerCoursDeTx(prof, E, QStringLiteral("T3")); break;
    case CP::ColProfProprietaire: EditerProprioRessource(prof, E, copie); break;
    case CP::ColProfMatiere: EditerMatiereRessource(prof, E, copie); break;
    case CP::ColProfVisible:
        FTableAffichage.SetModeEdition(false);
        EditerVisibiliteRessource(prof, E, copie);
        break;
    case CP::ColProfPubliable: EditerPublicationRessource(prof, E, copie); break;
    case CP::ColProfIdentifiantConnexion: EditerIdentifiantConnexionProfesseur(prof, E, saisie); break;
    case CP::ColProfJoursParAnMaximum: EditerJoursParAnMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfJoursParSemaineMaximum: EditerJoursParSemaineMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfDemiJoursParSemaineMaximum: EditerDemiJoursParSemaineMaximumProfesseur(prof, E, saisie); break;
    case CP::ColProfDiplomes: EditerDiplome(prof, E, copie); break;
    case CP::ColProfSMS: EditerReceptionSMSRessource(prof, E, copie); break;
    default: E.ContinuerEdition = false; break;
    }
}

void TInfoColonneOVListeProfesseur::CreerProfesseurSaisi(TypeInfosEdition& E)
{
    // An input abandoned (Escape: the edit does not go on) or left by a click elsewhere creates
    // nothing and ends the walk; otherwise the walk would open the name again after each Escape.
    const bool abandon = E.ToucheFinale == TypeToucheDeValidation::tvAucune || !E.ContinuerEdition;
    if (!abandon && SurLigneCreation()) {
        TypeRessource& saisie = FTableAffichage.ProfSaisi();
        // A teacher of that name, first name and code is refused with the list's own text. The
        // typed values stay for another try.
        if (const TRessourceCreee cree = CreerRessourceDeLaSaisie(
                TypeGenreRessource::Professeur, saisie, Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"),
                [&] { return FMonde.CreerProfesseur(saisie.Code, saisie.Nom, saisie.Prenom, FMonde.ApportParDefaut()); })) {
            MettreAJourLignesEtNombre({cree.Relation});
            saisie = TypeRessource();
        } else
            // Refused: the input stays on the cell rather than the walk going on to a new row,
            // which would drop the typed values.
            E.ToucheFinale = TypeToucheDeValidation::tvAucune;
    }
    E.ContinuerEdition = !abandon;
}

} // namespace orv

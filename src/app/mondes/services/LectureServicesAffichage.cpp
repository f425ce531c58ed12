/*
 * Turns an open services display into ranks, texts and settings that a report can read. The
 * constructor fixes the list of shown rows and the family groups once. The row methods then turn a
 * rank into a table row through Acceder, which moves the model's own current row, and ask the
 * display's text writer for the cells. Those texts take no row number, so positioning has to come
 * first. Totals and settings are read when asked for and are not part of that snapshot.
 */
#include "app/mondes/services/LectureServicesAffichage.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "screens/services/calcul/ColonnesRubriquesServices.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/calcul/TextesServices.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

const QString KHeure = QStringLiteral("h");

} // namespace

TLectureServicesAffichage::TLectureServicesAffichage(const TFicheAffichageServices& AAffichage) : FAffichage(AAffichage)
{
    TMondeServices& monde = FAffichage.Monde();
    // A null table leaves FLignes empty, so NombreLignes answers 0 and Acceder refuses every rank.
    // Rows not marked as extracted are skipped: with a display order of 7, 3, 9 where 3 is not
    // extracted, rank 1 is row 7 and rank 2 is row 9.
    if (TXiAffService* table = monde.Modele.TableServices())
        for (const uint32_t n : table->OrdreAffichage())
            if (table->Get(n).EstExtrait)
                FLignes.push_back(n);
    // The sub-family columns the computation made, grouped by family in their order.
    const TColonnesRubriquesServices rubriques =
        ColonnesRubriquesServices(monde.Base, monde.Parametres, monde.Modele.GenreServiceCourant);
    for (const TColonneRubriqueService& c : rubriques.Colonnes) {
        const QString famille = c.Nom.section(QLatin1Char('/'), 0, 0);
        // Only the last group is compared, so the columns of one family must be adjacent to share
        // a group. The names A/x, A/y, B/z give group 1 "A" with x and y, then group 2 "B" with z.
        if (FFamilles.empty() || FFamilles.back().Nom != famille)
            FFamilles.push_back({uint32_t(FFamilles.size() + 1), famille, c.Genre == TypeGenreFamilles::GF_Matieres, {}});
        // Everything after the first slash is kept, so a second slash stays in the sub-family
        // name; a name without a slash adds an empty one.
        FFamilles.back().SousFamilles.push_back(c.Nom.section(QLatin1Char('/'), 1));
    }
}

// Ranks start at 1, so rank 1 reads FLignes[0]; zero, negative and too large ranks answer false
// and leave the table where it was. Although const, it moves the current row of the table the
// display also uses.
bool TLectureServicesAffichage::Acceder(int32_t ARang) const
{
    TXiAffService* table = FAffichage.Monde().Modele.TableServices();
    if (!table || ARang < 1 || ARang > int32_t(FLignes.size()))
        return false;
    table->Acceder(FLignes[size_t(ARang - 1)]);
    return true;
}

TLigneServiceLue TLectureServicesAffichage::Ligne(int32_t ARang) const
{
    TLigneServiceLue l;
    // A refused rank yields a default row, not an error.
    if (!Acceder(ARang))
        return l;
    const TTextesServices& t = FAffichage.Textes();
    const TypeService& s = FAffichage.Monde().Modele.TableServices()->Get(FLignes[size_t(ARang - 1)]);
    l.Niveau = s.NiveauAffichage;
    l.Rubrique = t.NomRubriqueServiceCourant();
    l.RessourcePrincipale = t.TexteColonneRessource(1, QLatin1Char(','));
    // The subject services name their subject rows by the subject.
    if (l.RessourcePrincipale.isEmpty() && FAffichage.Monde().Modele.GenreServiceCourant == TypeGenreService::ServiceMatiere)
        l.RessourcePrincipale = t.NomMatiereServiceCourant();
    l.Matiere = t.NomMatiereServiceCourant();
    l.TypeCours = t.NomTypologieServiceCourant();
    // While holidays are not counted, the taught column repeats the placed duration; Totaux makes
    // its own choice on the same setting.
    l.DureeEnseignee = JoursFeriesComptes() ? t.TexteDureeEnseignee(KHeure, true, false) : t.TexteDureePlacee(KHeure, true, false);
    l.DureePlacee = t.TexteDureePlacee(KHeure, true, false);
    l.DureeSurFeries = t.TexteDureeSurFerie(KHeure, true, false);
    l.DureeNonPlaces = t.TexteDureeNonPlaces(KHeure, true, false);
    l.DureePonderee = t.TexteDureePonderee(KHeure, true, false);
    l.DureeTotale = t.TexteDureeTotale(KHeure, true, false);
    l.Apport = t.TexteApportDuService(KHeure, true, false);
    l.EcartApport = t.TexteEcartApport(KHeure, true, false);
    return l;
}

QString TLectureServicesAffichage::Ressources(int32_t ARang, int32_t APosition) const
{
    if (!Acceder(ARang))
        return QString();
    const TTextesServices& t = FAffichage.Textes();
    const QString noms = t.TexteColonneRessource(APosition, QLatin1Char(','));
    return noms;
}

QString TLectureServicesAffichage::DureeSousFamille(int32_t ARang, const QString& ANomColonne) const
{
    return Acceder(ARang) ? FAffichage.Textes().TexteResultatRubrique(ANomColonne, KHeure, true, false) : QString();
}

TLigneServiceLue TLectureServicesAffichage::Totaux() const
{
    const TypeTotauxService& t = FAffichage.Monde().Modele.Totaux();
    // A zero duration becomes an empty text, so the totals show a blank where there is nothing to
    // add up.
    const auto texte = [](int64_t ASecondes) {
        return ASecondes != 0 ? TTextesServices::TexteDuree(ASecondes, KHeure, true, false) : QString();
    };
    TLigneServiceLue l;
    l.Niveau = 200;
    // When holidays are not counted apart, their time goes back into the taught total: 36000 s
    // taught and 3600 s on holidays give 39600 s.
    l.DureeEnseignee = texte(JoursFeriesComptes() ? t.DureeEnsTotale : t.DureeEnsTotale + t.DureeSurFerieTotale);
    l.DureeSurFeries = texte(t.DureeSurFerieTotale);
    l.DureeNonPlaces = texte(t.DureeNonPlacesTotale);
    l.DureePonderee = texte(t.DureePondTotale);
    // The four parts are summed before formatting, and the gap is taken from that sum: 3600 + 0 +
    // 1800 + 0 = 5400 s against a quota of 7200 s gives a gap of -1800 s.
    const int64_t total = t.DureeEnsTotale + t.DureeSurFerieTotale + t.DureeNonPlacesTotale + t.DureePondTotale;
    l.DureeTotale = texte(total);
    l.Apport = texte(t.DureeQuotTotal);
    l.EcartApport = texte(total - t.DureeQuotTotal);
    return l;
}

QString TLectureServicesAffichage::TotalSousFamille(const QString& ANomColonne) const
{
    return FAffichage.Textes().TexteTotalRubrique(ANomColonne, KHeure);
}

bool TLectureServicesAffichage::JoursFeriesComptes() const
{
    return FAffichage.Monde().Parametres.ComptabiliserJoursFeries();
}

bool TLectureServicesAffichage::LibellesPonderation() const
{
    return FAffichage.Monde().Modele.AfficherLibellesPonderation;
}

TypeColonneSP TLectureServicesAffichage::CleDeNiveau(int32_t ANiveau) const
{
    const TMondeServices& monde = FAffichage.Monde();
    // Levels count from 0 but positions in the key order count from 1, so level 0 asks for
    // position 1. The order depends on the genre of service currently displayed.
    switch (monde.Ordre.A(monde.Modele.GenreServiceCourant, uint32_t(ANiveau + 1))) {
    case TypeColonneCleService::Professeur: return TypeColonneSP::Professeur;
    case TypeColonneCleService::Matiere: return TypeColonneSP::Matiere;
    case TypeColonneCleService::Diplome: return TypeColonneSP::Diplome;
    case TypeColonneCleService::Salle: return TypeColonneSP::Salle;
    case TypeColonneCleService::Famille: break;
    }
    // Reached for the family key and for any value the switch does not name.
    return TypeColonneSP::Famille;
}

bool TLectureServicesAffichage::AfficherMatierePourServices() const
{
    return FAffichage.Monde().Parametres.AfficherMatierePourServices();
}

QString TLectureServicesAffichage::DateDebut() const
{
    // The display may have no period box; the date is then empty.
    return FAffichage.ComboDateDebut() ? FAffichage.ComboDateDebut()->currentText() : QString();
}

QString TLectureServicesAffichage::DateFin() const
{
    return FAffichage.ComboDateFin() ? FAffichage.ComboDateFin()->currentText() : QString();
}

} // namespace orv

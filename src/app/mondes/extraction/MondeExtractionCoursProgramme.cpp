/*
 * Turns the base's tables into the lists that the course extraction criteria offer, and lets the
 * user pick resources through the criteria sheet. The lists are rebuilt at each call: numbers are
 * walked, records that cannot be read are skipped, and the number, label and colours are copied
 * out. Their order differs by list, by name, by value or as the table gives it. The resource
 * choice is the part that touches shared state: it borrows the criteria sheet, reads the result
 * from it and then restores its domain and use.
 */
#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"

#include "business/rubriques/Rubrique.h"
#include "business/sites/Sites.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/xi/IndexXi.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Locale.h"
#include "presentation/affichage/CouleursAffichage.h"
#include "presentation/ponderations/Ponderations.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "runtime/application/Dialogues.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/tables/SousFamille.h"


#include <algorithm>

namespace orv {

namespace {

// The lists read in name order, as the user looks for a name.
void TrierParLibelle(std::vector<TElementExtraction>& AListe)
{
    // The stable sort keeps entries whose names compare equal in the order the table gave them, so
    // homonyms do not change places between two calls.
    std::stable_sort(AListe.begin(), AListe.end(),
                     [](const TElementExtraction& A, const TElementExtraction& B) { return CompareTextFr(A.Libelle, B.Libelle) < 0; });
}

// Falls back on the code when the subject has no label; the result is empty only when both are,
// which is how Ressources recognises the blank subject.
QString NomMatiere(const TypeMatiere& AMatiere)
{
    return AMatiere.Libelle.isEmpty() ? AMatiere.CodeMatiere : AMatiere.Libelle;
}

} // namespace

std::vector<TElementExtraction> TMondeExtractionCoursProgramme::Ressources(TypeGenreRubrique AGenre) const
{
    std::vector<TElementExtraction> r;
    if (AGenre == TypeGenreRubrique::RubMatiere) {
        for (uint32_t n : FBase.XiMatiere()->NumerosArticles()) {
            TypeMatiere m;
            // The blank subject every base keeps is no subject to look for.
            if (FBase.XiMatiere()->TryGet(n, m) && !NomMatiere(m).isEmpty())
                r.push_back({n, NomMatiere(m), EnQColor(m.CouleurMatiere)});
        }
    } else {
        // Every genre other than subjects is read from the one resource table, so the records are
        // filtered on this converted genre.
        const TypeGenreRessource genre = GenreRubriqueVersGenreRessource(AGenre);
        // A room shows its site's colour where the courses show theirs.
        const bool couleursSites = genre == TypeGenreRessource::Salle && AvecSites();
        for (uint32_t n : FBase.XiRessource()->NumerosArticles()) {
            TypeRessource res;
            if (!FBase.XiRessource()->TryGet(n, res) || res.Genre != genre || res.Nom.isEmpty())
                continue;
            // The site colour starts empty and stays so for a room without a site or whose site
            // cannot be read; the room is still listed.
            TElementExtraction e{n, res.Nom, {}, {}};
            TypeSite site;
            if (couleursSites && res.NumeroSite != 0 && FBase.XiSite()->TryGet(res.NumeroSite, site))
                e.CouleurSite = EnQColor(site.Couleur);
            r.push_back(e);
        }
    }
    TrierParLibelle(r);
    return r;
}

std::vector<TElementExtraction> TMondeExtractionCoursProgramme::Typologies() const
{
    // Not sorted by name, unlike the groupings below: the typologies keep the order of their
    // article numbers as the table returns them.
    std::vector<TElementExtraction> r;
    for (uint32_t n : FBase.XiTypologieCours()->NumerosArticles()) {
        TypeTypologieCours t;
        if (FBase.XiTypologieCours()->TryGet(n, t))
            r.push_back({n, t.Nom, EnQColor(t.Couleur)});
    }
    return r;
}

std::vector<TElementExtraction> TMondeExtractionCoursProgramme::Regroupements() const
{
    std::vector<TElementExtraction> r;
    for (uint32_t n : FBase.XiRegroupementCours()->NumerosArticles()) {
        TypeRegroupementCours g;
        if (FBase.XiRegroupementCours()->TryGet(n, g))
            r.push_back({n, QString(g.Nom), {}});
    }
    TrierParLibelle(r);
    return r;
}

std::vector<TElementExtraction> TMondeExtractionCoursProgramme::Ponderations() const
{
    std::vector<std::pair<uint32_t, uint32_t>> valeurs; // value, number
    for (uint32_t n : FBase.XiPonderation()->NumerosArticles()) {
        TypePonderation p;
        if (FBase.XiPonderation()->TryGet(n, p))
            valeurs.emplace_back(p.Valeur, n);
    }
    // Pairs compare by value first, then by number: (3, 7), (1, 9), (3, 2) come out as numbers 9,
    // 2, 7. The value must therefore stay first in the pair.
    std::sort(valeurs.begin(), valeurs.end());
    std::vector<TElementExtraction> r;
    for (const auto& [valeur, n] : valeurs) {
        QString libelle = LibellePonderation(FBase, n, TypeFormatPonderationStr::FPDefaut, false);
        // A weighting without a written label shows its raw value, so no entry is blank.
        TElementExtraction e{n, libelle.isEmpty() ? QString::number(valeur) : libelle, {}};
        e.Fraction = LibellePonderation(FBase, n, TypeFormatPonderationStr::FPFractionSimplifiee, false);
        e.Decimale = LibellePonderation(FBase, n, TypeFormatPonderationStr::FPReelAvecIndicateurApprox, false);
        r.push_back(e);
    }
    return r;
}

QString TMondeExtractionCoursProgramme::DureeEnChaine(uint32_t APlaces) const
{
    // Stays empty when the base has no time display settings, and the bare count of places is then
    // returned: 3 places are asked for as 6 half-places, but fall back to "3".
    QString texte;
    // The durations are written in half-places.
    if (const TRequetesVisuParametresTemps* visu = FBase.RequetesVisuParametresTemps())
        visu->DureeEnChaine(2 * APlaces, texte, QString());
    texte = texte.trimmed();
    return texte.isEmpty() ? QString::number(APlaces) : texte;
}

std::vector<TCopieExtraction> TMondeExtractionCoursProgramme::CopiesUtilisateurs() const
{
    std::vector<TCopieExtraction> r;
    for (uint32_t n : FBase.XiCopieUtilisateur()->NumerosArticles()) {
        TypeCopieUtilisateur copie;
        if (!FBase.XiCopieUtilisateur()->TryGet(n, copie))
            continue;
        // A copy without user, or of a standard user, may own and be given access; a super
        // user's only owns (it reaches everything); the other kinds of users own no course.
        TypeGenreUtilisateur genre = TypeGenreUtilisateur::GU_Standard;
        // The number is 0 without a user base or when the copy has no original, and the kind then
        // stays standard.
        const uint32_t utilisateur = FUtilisateurs && copie.NoOriginal != 0 ? FUtilisateurs->NumeroDIdent(copie.NoOriginal) : 0;
        // A failed read may have left something in genre, so it is set back to standard and the
        // copy is still listed.
        if (utilisateur != 0 && !FUtilisateurs->GenreUtilisateur(utilisateur, genre))
            genre = TypeGenreUtilisateur::GU_Standard;
        if (genre == TypeGenreUtilisateur::GU_Standard)
            r.push_back({n, copie.Nom, true});
        else if (genre == TypeGenreUtilisateur::GU_SuperUtilisateur)
            r.push_back({n, copie.Nom, false});
    }
    return r;
}

bool TMondeExtractionCoursProgramme::AvecSites() const
{
    return TSites(FBase).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeCours);
}

std::vector<TElementExtraction> TMondeExtractionCoursProgramme::Sites() const
{
    std::vector<TElementExtraction> r;
    const TSites sites(FBase);
    // The sites in their name order, as every site choice shows them.
    for (uint32_t ordre = 1; ordre <= sites.GetNombreSites(); ++ordre) {
        // Orders run from 1 to the number of sites inclusive; a 0 here means no site at that rank
        // and is skipped.
        const uint32_t n = sites.GetNumeroSite(ordre);
        TypeSite s;
        if (n != 0 && FBase.XiSite()->TryGet(n, s))
            r.push_back({n, QString(s.Nom), EnQColor(s.Couleur)});
    }
    return r;
}

std::vector<TFamilleExtraction> TMondeExtractionCoursProgramme::Familles() const
{
    std::vector<TFamilleExtraction> r;
    // Read once before the loop, since the whole list is scanned again for each family kept.
    const std::vector<uint32_t> sousFamilles = FBase.XiSousFamille()->NumerosArticles();
    for (uint32_t n : FBase.XiFamille()->NumerosArticles()) {
        TypeFamille f;
        if (!FBase.XiFamille()->TryGet(n, f) || !f.Genres.Contient(TypeGenreFamilles::GF_Cours))
            continue;
        // A family of courses without any sub-family is still listed, with an empty list. Only the
        // sub-families are sorted by name; the families keep the table's order.
        TFamilleExtraction famille{f.Nom, {}};
        for (uint32_t s : sousFamilles) {
            TypeSousFamille sf;
            if (FBase.XiSousFamille()->TryGet(s, sf) && sf.NumeroFamille == n)
                famille.SousFamilles.push_back({s, sf.Nom, {}});
        }
        TrierParLibelle(famille.SousFamilles);
        r.push_back(std::move(famille));
    }
    return r;
}

std::vector<uint32_t> TMondeExtractionCoursProgramme::ChoisirRessources(TypeGenreRubrique AGenre, QWidget* AControle) const
{
    return Choisir(AGenre, QString(), false, AControle);
}

std::vector<uint32_t> TMondeExtractionCoursProgramme::SaisirRessources(TypeGenreRubrique AGenre, const QString& ATexte,
                                                                       bool AUneSeule, QWidget* AControle) const
{
    return Choisir(AGenre, ATexte, AUneSeule, AControle);
}

// Both public choices end here: ChoisirRessources with no text and several resources allowed,
// SaisirRessources with the typed text and its own limit.
std::vector<uint32_t> TMondeExtractionCoursProgramme::Choisir(TypeGenreRubrique AGenre, const QString& ATexte,
                                                              bool AUneSeule, QWidget* AControle) const
{
    std::vector<uint32_t> r;
    if (!FFicheCriteres)
        return r;
    TypeFicheCours& fiche = *FFicheCriteres;
    // While the selection dialog shows, the criteria sheet is the sheet the rubric choice edits
    // (in its extraction use, the dialog beside the list); it holds only what this choice adds,
    // which is read back, and is emptied and given back its use after. On the emptied sheet the
    // choice without the adding option takes a single resource.
    const TypeModeUtilisationFicheCours mode = fiche.ModeUtilisation;
    // The domain and the use are saved before the sheet is reset, because the end of the method
    // restores both. A return added between the two would leave the sheet in its extraction use.
    const TypeDomaine traitement = fiche.DomaineDeTraitement;
    fiche.Reinitialiser(FSemainesCriteres);
    fiche.ModeUtilisation = TypeModeUtilisationFicheCours::Extraction;
    // What the choice refuses (a group without components) is told once, by this screen's side.
    if (const TStatut s = ChoisirRessourcesRubrique(AGenre, 0, AControle, AUneSeule ? 0 : OptionAjouterRubrique, ATexte);
        !s)
        (void)DonnerDialoguesApplication().OzmMessage(s.Message(), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    // Reached after a refusal too, so the result is whatever the sheet then holds, possibly
    // nothing. Rubrics with resource number 0 carry no resource and are left out.
    for (const TRubrique* rubrique : fiche.RubriquesDuGenre(AGenre))
        if (rubrique != nullptr && rubrique->NumeroRessource() != 0)
            r.push_back(rubrique->NumeroRessource());
    fiche.Reinitialiser(traitement);
    fiche.ModeUtilisation = mode;
    // Guarantees the single-resource promise whatever the sheet held: {12, 40} becomes {12}.
    if (AUneSeule && r.size() > 1)
        r.resize(1);
    return r;
}

} // namespace orv

/*
 * Gathers the courses of the compulsory call list, decides which columns it offers and how wide
 * they are, and writes the cell of each column. The column rules come first: a column that
 * ColonneAutoriseeCoursObligatoire refuses gets an empty cell whatever the line holds. Cells are
 * read from the display row attached to the line, and vary with the line's place in its family,
 * parent or child.
 */
#include "screens/impression/listecours/CoursObligatoires.h"

#include "screens/impression/listecours/ChoixCoursImprimes.h"

namespace orv {

std::vector<uint32_t> RassemblerCoursObligatoires(const std::vector<uint32_t>& ACours,
                                                  const std::function<uint32_t(uint32_t)>& APere)
{
    const TOptionsImpCoursListe::TypeEtats tous{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                                TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
    // Each course is given the state Pose, which is in the accepted set, so its real state plays
    // no part in the choice.
    return ChoisirCoursImprimes(ACours, tous, [](uint32_t) { return TypeEtatCours::Pose; }, APere);
}

bool ColonneAutoriseeCoursObligatoire(TypeColonneCours AColonne)
{
    using C = TypeColonneCours;
    switch (AColonne) {
    case C::ColCoursDuree:
    case C::ColCoursPeriode:
    case C::ColCoursPeriodeAnnuelle:
    case C::ColCoursJourHeure:
    case C::ColCoursEtat:
    case C::ColCoursTypologie:
    case C::ColCoursFamille:
    case C::ColCoursMatiere:
    case C::ColCoursProf:
    case C::ColCoursClasse:
    case C::ColCoursCreateur:
    case C::ColCoursAppelOblig:
    case C::ColCoursCursus:
        return true;
    default:
        return false;
    }
}

// These three are also in the authorised list above; a column made compulsory must be in both.
bool ColonneObligatoireCoursObligatoire(TypeColonneCours AColonne)
{
    return AColonne == TypeColonneCours::ColCoursDuree || AColonne == TypeColonneCours::ColCoursMatiere
           || AColonne == TypeColonneCours::ColCoursProf;
}

std::vector<int32_t> LargeursColonnesQuiTiennent(const std::vector<int32_t>& ALargeurs, int32_t AVisible)
{
    std::vector<int32_t> r;
    int32_t x = 0;
    for (int32_t l : ALargeurs) {
        // An exact fit also ends here: with 1000 visible, {300, 500, 200} leaves 200 for the third
        // column, its full width, and any later column is dropped.
        if (x + l >= AVisible) {
            // x stays below AVisible after each column kept, so this fails only when AVisible is
            // zero or negative; the result is then empty.
            if (AVisible - x > 0)
                r.push_back(AVisible - x);
            break;
        }
        r.push_back(l);
        x += l;
    }
    return r;
}

TypeCelluleCours CelluleCoursObligatoire(const TypeImpressionCours& ALigne, TypeColonneCours AColonne,
                                         bool ANoirEtBlanc)
{
    using C = TypeColonneCours;
    using A = TypeAlignementCelluleCours;
    // The test for a null row must stay ahead of the dereference of ALigne.Ligne below.
    if (!ColonneAutoriseeCoursObligatoire(AColonne) || ALigne.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS || !ALigne.Ligne)
        return {};
    const bool pere = ALigne.Cours == TypeFamilleLigneCours::Pere;
    const bool fils = ALigne.Cours == TypeFamilleLigneCours::Fils || ALigne.Cours == TypeFamilleLigneCours::DernierFils;
    const TypeAffichageListeCours& L = *ALigne.Ligne;
    // The indent needs both a column that asks for it and a child's line, so the same call serves
    // parents and simple courses unindented.
    const auto texte = [fils](const QString& ATexte, A AAlignement = A::Gauche, bool ARetrait = false) {
        return TypeCelluleCours{ATexte, {}, AAlignement, ARetrait && fils};
    };
    const auto image = [](bool AAvec, const QString& AImage) {
        return AAvec ? TypeCelluleCours{{}, AImage, A::Centre, false} : TypeCelluleCours{};
    };
    // One line a course: the row's whole duration on a parent's line, the type whether the
    // children share it or not, all the teachers and classes in one cell.
    switch (AColonne) {
    case C::ColCoursDuree: return fils ? TypeCelluleCours{} : texte(L.Duree, A::Droite);
    case C::ColCoursPeriode: return texte(L.Periode);
    case C::ColCoursPeriodeAnnuelle: return texte(L.PeriodeAnnuelle);
    case C::ColCoursJourHeure: return pere ? TypeCelluleCours{} : texte(L.JourHeure, A::Droite);
    // A picture in colour only; a black-and-white print leaves the cell empty.
    case C::ColCoursEtat: return image(!pere && !ANoirEtBlanc, NomImageEtatImprime(ALigne.EtatCours));
    case C::ColCoursTypologie: return fils ? TypeCelluleCours{} : texte(L.NomTypologie);
    case C::ColCoursFamille: return texte(L.Rubriques, A::Droite);
    case C::ColCoursMatiere: return texte(L.NomMatiere, A::Gauche, true);
    case C::ColCoursProf: return texte(L.Professeurs.trimmed(), A::Gauche, true);
    case C::ColCoursClasse: return texte(L.Classes, A::Gauche, true);
    case C::ColCoursCreateur: return texte(L.Createur, A::Gauche, true);
    case C::ColCoursAppelOblig: return image(!pere && L.Cours.AppelOblig, QStringLiteral("CocheVerte"));
    case C::ColCoursCursus: return texte(L.Cursus);
    // The cases cover the same columns as ColonneAutoriseeCoursObligatoire; one added there
    // without a case here would print empty cells.
    default: break;
    }
    return {};
}

bool BandeFilsSurMoitieHaute(const TTableImpressionCours& ATable, int32_t ARang)
{
    for (int32_t r = ARang + 1; r <= ATable.Nombre(); ++r) {
        const TypeImpressionCours& suivante = ATable.Ligne(r);
        // Rows that are not courses do not end a family. For a child on row 4, another kind of row
        // on 5 and a parent on 6, the answer comes from row 6 and is true.
        if (suivante.Marqueur != TypeMarqueurLigneCours::LIGNE_COURS)
            continue;
        return suivante.Cours != TypeFamilleLigneCours::Fils && suivante.Cours != TypeFamilleLigneCours::DernierFils;
    }
    // No course row follows, which includes ARang being the last row.
    return false;
}

} // namespace orv

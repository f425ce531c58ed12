#pragma once
// For the tests of the course list print's cells: the print's rows of courses of the small test
// base, built as the print dialog builds them (the print's display table over every column, the
// print's source of lines), and the course list on screen whose columns say the cells' texts.
//
//   test::TLignesCoursEssai f;
//   const TTableImpressionCours table = f.Construire({f.Monde.B.MathsA});
//   const TypeImpressionCours& l = *f.PremiereLigne(table, f.Monde.B.MathsA);
//   CelluleColonneCours(l, TypeColonneCours::ColCoursDuree, false, f.Textes());
//
// Threads: one thread, the test's.

#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/impression/listecours/CellulesColonnesCours.h"
#include "screens/impression/listecours/LignesListeCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"
#include "screens/impression/listecours/testing/MondeImpressionCoursEssai.h"

#include <vector>

namespace orv::test {

class TLignesCoursEssai
{
public:
    // The rows of these courses (with a child's parent when given), every column computed.
    TTableImpressionCours Construire(const std::vector<uint32_t>& ACours, const TOptionsImpCoursListe& AOptions = {},
                                     bool ANoirEtBlanc = false)
    {
        TEnsembleColonnesLignes colonnes;
        for (int32_t c = 1; c < TColonnesCours::Nombre; ++c)
            colonnes.Inclure(TypeColonneCours(c));
        TAffichageListeCours affichage(*Monde.Contexte, TypeColonneCours::ColCoursJourHeure, TypeColonneCours::ColCoursProf,
                                       colonnes);
        affichage.Initialiser(ACours, 0, 0, false, false);
        TypeReglagesSourceLignesCours reglages;
        reglages.NoirEtBlanc = ANoirEtBlanc;
        reglages.Colonnes = colonnes;
        reglages.CoursProtege = Monde.Contexte->CoursProtege;
        TSourceLignesCoursAffichage source(affichage, Monde.Contexte->Base, Monde.Contexte->Parametres, reglages);
        TypeReglagesLignesCours lignes;
        lignes.Options = AOptions;
        lignes.SemainesTraitement = Monde.Contexte->Parametres.DomaineAffichage() & DomainePlein;
        TTableImpressionCours table;
        (void)TLignesListeCours::Construire(table, lignes, source.Elements(), source);
        return table;
    }
    // The first line of the course in the rows (null: none).
    static const TypeImpressionCours* PremiereLigne(const TTableImpressionCours& ATable, uint32_t ACours)
    {
        for (int32_t r = 1; r <= ATable.Nombre(); ++r)
            if (ATable.Ligne(r).Marqueur == TypeMarqueurLigneCours::LIGNE_COURS && ATable.Ligne(r).Ligne &&
                ATable.Ligne(r).Ligne->Numero == ACours)
                return &ATable.Ligne(r);
        return nullptr;
    }
    // The course list's columns on screen.
    TTextesColonnesCours Textes() { return TTextesColonnesCours(Monde.ListeEcran()); }

    TMondeImpressionCoursEssai Monde;
};

} // namespace orv::test

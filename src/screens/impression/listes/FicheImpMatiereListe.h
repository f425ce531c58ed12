#pragma once
// TFicheImpMatiereListe: the dialog, on the shell of the list prints (TFicheImpressionListe),
// that prints the subject list with the columns the user chose (the coefficient only in
// apprenticeship-centre mode, even against a saved layout). Its list print panel counts the
// subjects the selection, the extraction and all would print; the print order is the panel's
// one sort level (a saved sort on a column no longer printed sorts on the label), then the
// label. Preview or print gathers the rows into a row table from a subject display table, with
// the family headings of the subject list for the extraction and all, and prints them band by
// band (TImprimableMatiereListe, an older-style report), their texts those the subject list on
// screen says (IMondeImpressionListe::ListeEcran). With no visible subject it says so
// instead of showing (StrAucuneDonnee, read by the print catalogue).
//
//   TFicheImpMatiereListe fiche(monde, fenetre);
//   fiche.Init({"MATIERES", "LISTE"}, reglages, nullptr, QStringLiteral("ImpListeMatiere"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/TableImpressionMatiere.h"

namespace orv {

class IMondeImpressionMatieres;
class TGestionnaireColonnesMatiereListe;
class TImprimableMatiereListe;

inline constexpr char NomClasseFicheImpMatiereListe[] = "TFicheImpMatiereListe";

class TFicheImpMatiereListe : public TFicheImpressionOldListe<TImprimableMatiereListe, TTableImpressionMatiere,
                                                               TGestionnaireColonnesMatiereListe>
{
public:
    // The world outlives the dialog. The subjects are counted here.
    explicit TFicheImpMatiereListe(IMondeImpressionMatieres& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpMatiereListe() override;

protected:
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
    QString TitrePage() const override;
    void RemplirLignes(TTableImpressionMatiere& ATable) override;

private:
    IMondeImpressionMatieres& FMonde;
};

} // namespace orv

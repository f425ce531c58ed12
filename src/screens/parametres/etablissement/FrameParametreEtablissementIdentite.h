#pragma once
// TFrameParametreEtablissementIdentite: the settings page "Identité de l'établissement". It shows
// the main establishment's name, identification number, kind, address on two lines of 40
// characters, postal code, town, telephone and fax; a click on a field opens the in-place editor
// over it, and a validated change is written at once through the establishment service. Enter or
// Tab goes on to the next field. A refused write says why and shows the stored value again.
// Everything is read-only for a user who is not an administrator of the server profile or who
// works in consultation mode.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace orv {

class IMondeEtablissement;
class TRegistreClassesCadres;

class TFrameParametreEtablissementIdentite : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFrameParametreEtablissementIdentite";
    // The length of the first address line in the stored address.
    static constexpr int LongueurLigneAdresse = 40;

    // The fields, by their tag.
    enum class TypeChamp : uint8_t { Nom = 1, Numero = 2, Adresse1 = 3, Adresse2 = 4, CodePostal = 5, Ville = 6,
                                     TelSecretariat = 9, Fax = 11 };

    TFrameParametreEtablissementIdentite(QWidget* AProprietaire, IMondeEtablissement& AMonde);
    ~TFrameParametreEtablissementIdentite() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde);

    // Reloads every control from the main establishment.
    void InitialiserInfosEtablissement();
    // Refills the kinds' combo and selects the establishment's kind.
    void RemplirComboGenreEtablissement();

    // Opens the in-place editor of a field, as a click on it does.
    void EditerChamp(TypeChamp AChamp);
    // The kinds' chooser, as its button does.
    void ChoisirGenre();

    QLineEdit* Champ(TypeChamp AChamp) const;
    QComboBox* ComboGenre() const;
    QToolButton* BoutonGenre() const;
    // The editor's length limit of each field.
    static int LongueurMax(TypeChamp AChamp);

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    struct TPrive;
    Possede<TPrive> F;

    bool Envoyer(TypeChamp AChamp, const QString& AValeur);
    bool EnvoyerGenre(uint32_t ANumeroGenre);
    void GenreChoisiDansCombo(int AIndex);
};

} // namespace orv

#pragma once
// TImprimableProgramme: the teachers' course programmes handed to Init, one list a programme
// (TListeDeProgrammes): its title (teacher, programme, associated service, the continuation text
// on later pages), then the titles "N°", "Nb", "Titre", "Description", "Pièces jointes" and one
// row a content, each row as high as its longest text needs; a programme without content prints
// "Aucune séance définie pour ce programme". A list starts a new page after each teacher, or
// after each programme, as the options ask.
//
//   auto& imp = rapport.CreerImprimable<TImprimableProgramme>(source);
//   imp.Init({programme1, programme2});
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeDe.h"
#include "printing/listesimprimables/ImprimableListeTitree.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/rapports/LignesProgramme.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TSourceProgramme;

// Beside the list options, each read only when present: only the programme selected on screen
// ("PrgSelectionne"), a page after each teacher ("SdpApresEnseignant") and after each programme
// ("SdpApresProgramme").
class TOptionsProgramme : public TOptionsImprimableListe
{
public:
    bool FPrgSelectionne = false;
    bool FSdpApresEnseignant = false;
    bool FSdpApresProgramme = false;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

class TListeDeProgrammes : public TListe
{
public:
    // Column identifiers.
    static constexpr int32_t KColonneNumeros = 0;
    static constexpr int32_t KColonneNombre = 1;
    static constexpr int32_t KColonneTitre = 2;
    static constexpr int32_t KColonneDescription = 3;
    static constexpr int32_t KColonnePiecesJointes = 4;

    // The source outlives the list; the two page breaks are kept only with one document per
    // resource.
    TListeDeProgrammes(uint32_t AProgramme, const TSourceProgramme& ASource, bool ASdpEnseignant, bool ASdpProgramme);

    uint32_t Programme() const { return FProgramme; }
    uint32_t Professeur() const { return FProfesseur; }
    const std::vector<TLigneProgrammeImp>& Seances() const { return FListeSeances; }
    bool SeanceVide() const { return FListeSeanceVide; }
    QString TitreListe() const;

    QString GetNomDocument() const override;
    bool ListeDeDocumentIdentique(const TListe& AListe) const override;

private:
    uint32_t FProgramme;
    uint32_t FProfesseur = 0;
    const TSourceProgramme& FSource;
    std::vector<TLigneProgrammeImp> FListeSeances;
    bool FListeSeanceVide = false;
    bool FSdpEnseignant = false;
    bool FSdpProgramme = false;
};

class TImprimableProgramme : public TImprimableListeDe<TListeDeProgrammes, TOptionsProgramme, TImprimableListeTitree>
{
public:
    // The source outlives the printable.
    TImprimableProgramme(TRapport& ARapport, const TSourceProgramme& ASource);
    ~TImprimableProgramme() override;

    TOptionsProgramme& OptionsProgramme() const { return Options(); }
    void Init(const std::vector<uint32_t>& AProgrammes) { FListeRessources = AProgrammes; }
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    int32_t HauteurLigne(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    // The lines the longest text of the current row needs, at least 1.
    int32_t LignesDeLaLigne(TBlocImpression& ABloc, const TListeDeProgrammes& AListe) const;

    const TSourceProgramme& FSource;
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv

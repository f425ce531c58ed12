#pragma once
// The skeleton of a single-file base: where each part lies in the file, found without decoding
// any data item: the two headers, then the parameters section, each data item section and the
// run of command records, each with its start and length. The database formatter builds it
// (CreerSquelette) and can write a new file from it that copies the chosen parts byte for byte,
// leaving out chosen data items (EcrireSquelette); the base header of the copy counts the data
// items actually copied.
//
//   Possede<TSqueletteNetFichier> s = formatter->CreerSquelette(nullptr);
//   formatter->EcrireSquelette(s.get(), cible, 0 /*everything*/, {"SALLE"});
//
// A splitter (IDecoupeurDonneesBrutes) may cut the parameters section and each data item into
// fingerprints (the run of commands, which grows with every commit, carries none); the
// application gives no splitter, so none is computed.

#include "core/objet/Interface.h"
#include "data/monofichier/EntetesMonoFichier.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace orv {

struct IFormatter;
class TStream;

enum class TypeGenreElementSquelette : uint8_t
{
    GES_EnteteNetFichier,
    GES_EnteteNetBase,
    GES_ParametresBase,
    GES_NetDonnee,
    GES_Commandes,
};

// A set of kinds: bit k for kind k (0: every kind).
using TypeGenresElementSquelette = uint8_t;
constexpr TypeGenresElementSquelette GenreElement(TypeGenreElementSquelette AGenre)
{
    return TypeGenresElementSquelette(1u << uint32_t(AGenre));
}

// One fingerprint of an element's bytes.
struct TypeInfosDonneesBrute
{
    int32_t Ordre = 0;
    QByteArray Empreinte;
    int64_t Debut = 0;
    int64_t Taille = 0;
};

struct IDecoupeurDonneesBrutes : virtual IInterface
{
    ORV_INTERFACE("{2813DD06-226C-4C3C-A995-BC719F896C05}")
    virtual uint32_t TailleEmpreinte() = 0;
    virtual std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette AGenre, const QByteArray& AOctets) = 0;
};

class TElementSquelette
{
public:
    // With a splitter, the element's bytes are read from the stream (its position kept) and cut.
    TElementSquelette(const QString& ANom, IDecoupeurDonneesBrutes* ADecoupeur, TStream* AStream, int64_t ATaille,
                      int64_t ADebut, TypeGenreElementSquelette AGenre);

    int32_t NombreEmpreintes() const { return static_cast<int32_t>(FInfosDonneesBrute.size()); }

    int64_t FDebut;
    int64_t FTaille;
    QString FNom;
    TypeGenreElementSquelette FGenre;
    std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
};

class TSqueletteNetFichier
{
public:
    TSqueletteNetFichier() = default;
    TSqueletteNetFichier(const TSqueletteNetFichier&) = delete;
    TSqueletteNetFichier& operator=(const TSqueletteNetFichier&) = delete;

    // The elements whose kind is in the mask (every element for 0).
    int32_t GetNombreElements(TypeGenresElementSquelette AMasque) const;
    TElementSquelette* AjouterElement(Possede<TElementSquelette> AElement);
    TElementSquelette* GetElement(int32_t AIndice) const { return FElementsSquelette[size_t(AIndice)].get(); }

    TypeEnteteNetFichier FEnteteNetFichier;
    bool FGestionEnteteNetBase = false;
    TypeEnteteNetBase FEnteteNetBase;
    std::vector<Possede<TElementSquelette>> FElementsSquelette;
    uint32_t FTailleEmpreinte = 0;
};

// The builder handed to the formatter's reading operations while a skeleton is made.
class TConstructeurSquelette
{
public:
    TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeur);

    void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteNetFichier, bool AGestionEnteteNetBase,
                            const TypeEnteteNetBase& AEnteteNetBase);
    // Each records its element (from its start to the end of its section) and skips the section.
    void GererParametresBase(IFormatter* AFormatter, int32_t ATailleSection, int64_t ATailleEntete, int64_t ADebut);
    void GererNetDonnee(IFormatter* AFormatter, const QString& ANom, int32_t ATailleSection);
    void GererCommande(IFormatter* AFormatter, int32_t ATailleSection);

    // The position before the tag of the record being read.
    int64_t FPositionSignature = 0;

private:
    TSqueletteNetFichier* FSquelette;
    IDecoupeurDonneesBrutes* FDecoupeurDonneesBrutes;
    TElementSquelette* FElementCommandes = nullptr;
};

} // namespace orv

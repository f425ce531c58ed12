#pragma once
// The stock serialisation functions of the simple types and the registry of serialisers by
// type. In mode mSerialise each writes the value with the formatter operation of the same name,
// in mode mDeserialise it reads into the value, and answers the operation's result.
//
//   TSerialiseur_ s = TInfosGlobalesSerialiseurs::GetInfo(TypeInfoInteger(), 4);
//   s(TypeModeSerialisation::mSerialise, &valeur, formatter);

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/InfosGlobales.h"

namespace orv {

class TBaseSerialiseur
{
public:
    TBaseSerialiseur() = delete;

    static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserShortInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSmallInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongInt(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInt64(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserByte(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserLongWord(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserSingle(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserDouble(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserExtended(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserTClass(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    static int32_t SerialiserGUID(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    // Reading clears the string first.
    static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
    // A short string (length byte, then Windows-1252 characters) travels as a string; reading
    // stores at most 255 characters.
    static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter);
};

// Base of the serialiser declarations named by the DefaultSerializer attribute.
class TSerializerDecl : public TBaseSerialiseur
{
};

class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>
{
public:
    static TSerialiseur_ CalculerInfo(const TTypeInfo* AInfos, int32_t ASize);
    // The start-up registrations (Cardinal, TDateTime, Boolean, Integer, Double, Word, Char,
    // string); idempotent.
    static void Initialiser();
};

} // namespace orv

#pragma once

// What a header needs to declare `static void Reflect(eng::FieldTable<T>& t);`. The table itself,
// and with it the JSON library, is included only where a Reflect body is written.
namespace eng {

template <class T>
class FieldTable;

}  // namespace eng

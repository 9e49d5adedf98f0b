// Test set-up for the date text: the weekday and month names it reads, as strings of a test resource module.
#pragma once
#include "pm_test_hooks.h"
#include "res_format.h"

namespace date_names_test {

const TkStringEntry kNames[] = {{5042, "Sunday"},   {5043, "Monday"},   {5044, "Tuesday"},  {5045, "Wednesday"},
                                {5046, "Thursday"}, {5047, "Friday"},   {5048, "Saturday"}, {5049, "January"},
                                {5050, "February"}, {5051, "March"},    {5052, "April"},    {5053, "May"},
                                {5054, "June"},     {5055, "July"},     {5056, "August"},   {5057, "September"},
                                {5058, "October"},  {5059, "November"}, {5060, "December"}, {0, nullptr}};
const PmTestResource kResources[] = {{"TkStringTable", kNames}, {nullptr, nullptr}};
const HMODULE kTestModule = 0x7E57;

}  // namespace date_names_test
